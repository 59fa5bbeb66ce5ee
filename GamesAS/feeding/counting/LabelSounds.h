#pragma once

#include <string>
#include <vector>

namespace pipkinvale::feeding {

inline const std::string commonSounds = "CommonSounds/";
inline const std::string ownSounds = "SWFandMusic/DownloadSounds/";

/// The clips of the counting game's monster whose frame labels cue sounds.
enum class Cued { Waiting, Eating, Chewing, Leaving };

/// One sound for each cue of that clip which the label contains. After its first three characters a label names the
/// file; a name that would leave its folder cues nothing.
std::vector<std::string> soundsOfLabel(const std::string& label, Cued clip);

} // namespace pipkinvale::feeding
