#include "studio/kit/Files.h"
#include "studio/kit/Recipe.h"

namespace studio {
namespace {

/// The picture set's package names its licence, but does not hold the text.
constexpr const char* pictureSetNotice = R"(Fluent Emoji

MIT License

Copyright (c) Microsoft Corporation.

Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated
documentation files (the "Software"), to deal in the Software without restriction, including without limitation the
rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit
persons to whom the Software is furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all copies or substantial portions of the
Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE
WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR
COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR
OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
)";

/// The system packages whose work ends up in the pack.
constexpr std::array packages{"fonts-sil-andika", "fonts-tlwg-loma-otf", "musescore-general-soundfont-small",
                              "festvox-us-slt-hts"};

void writeNotices(Studio& studio)
{
    studio.file("licences/fluent-emoji.txt", pictureSetNotice);
    for (const std::string package : packages)
        studio.file("licences/" + package + ".txt", readFile(PIPKINVALE_PACKAGE_DOCS "/" + package + "/copyright"));
    // The Thai font's licence has to travel with it, and its notice only refers to it.
    studio.file("licences/GPL-2.txt", readFile(PIPKINVALE_PACKAGE_DOCS "/../common-licenses/GPL-2"));
}

const Recipe recipe{"notices", writeNotices};

} // namespace
} // namespace studio
