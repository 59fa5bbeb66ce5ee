#include "GamesAS/feeding/counting/LabelSounds.h"

#include "platform/storage/Files.h"

namespace pipkinvale::feeding {

std::string soundOfLabel(const std::string& label, Cued clip)
{
    const auto namedIn = [&](const std::string& folder) {
        const std::string file = label.substr(3);
        return platform::isConfinedPath(file) ? folder + file : "";
    };
    if (label.starts_with("PS_"))
        return namedIn(commonSounds);
    if (label.starts_with("DS_") && clip == Cued::Leaving)
        return namedIn(ownSounds);
    return label == "soakSnd" && clip == Cued::Chewing ? ownSounds + "25birthdaycamdles.mp3" : "";
}

} // namespace pipkinvale::feeding
