/*
 * Translates a frame label into the paths of the sounds it cues, depending on which clip carries
 * it.
 */
#include "GamesAS/feeding/counting/LabelSounds.h"

#include "platform/data/Strings.h"
#include "platform/storage/Files.h"

namespace pipkinvale::feeding {

std::vector<std::string> soundsOfLabel(const std::string& label, Cued clip)
{
    std::vector<std::string> paths;
    const auto cue = [&](const char* mark, const std::string& folder) {
        // The mark has three characters, so finding it first guarantees that substr(3) is in
        // range. PS_eating/Burp2.mp3 gives CommonSounds/eating/Burp2.mp3.
        if (platform::contains(label, mark) && platform::isConfinedPath(label.substr(3)))
            paths.push_back(folder + label.substr(3));
    };
    cue("PS_", commonSounds);
    if (clip == Cued::Leaving)
        cue("DS_", ownSounds);
    if (clip == Cued::Chewing && platform::contains(label, "soakSnd"))
        paths.push_back(ownSounds + "25birthdaycamdles.mp3");
    return paths;
}

} // namespace pipkinvale::feeding
