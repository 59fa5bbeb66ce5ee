#include "shell/shared/ContentMusic.h"

namespace pipkinvale {

std::string musicOf(const Clip& content)
{
    const ClipPtr music = content.find("music");
    return music && !music->labels().empty() ? music->labels().front().text : std::string();
}

} // namespace pipkinvale
