// The fonts, under the names that the language file gives them.

#include "platform/clip/ClipFormat.h"
#include "studio/kit/Recipe.h"
#include "studio/kit/art/Fonts.h"

namespace studio::shell {
namespace {

void cook(Studio& studio)
{
    const platform::ClipDocument fonts{
        .root = Clip{}.bake(),
        .fonts = {{"Font1", fontFile(Font::Main)}, {"FontThai", fontFile(Font::Thai)}},
    };
    studio.file(std::string("loadFonts") + platform::clipExtension, platform::writeClip(fonts));
}

const Recipe recipe{"fonts", cook};

} // namespace
} // namespace studio::shell
