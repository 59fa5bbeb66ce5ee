#pragma once

#include <string>

namespace pipkinvale::feeding {

inline const std::string commonSounds = "CommonSounds/";
inline const std::string ownSounds = "SWFandMusic/DownloadSounds/";

/// The clips of the counting game's monster whose frame labels cue sounds.
enum class Cued { Waiting, Eating, Chewing, Leaving };

/// Empty for a label that cues nothing on that clip, or whose path would leave its folder.
std::string soundOfLabel(const std::string& label, Cued clip);

} // namespace pipkinvale::feeding
