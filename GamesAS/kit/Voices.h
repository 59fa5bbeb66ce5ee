#pragma once

#include <string>

// The paths of the spoken words that games share.

namespace pipkinvale {

inline std::string voiceOf(const std::string& name)
{
    return "CommonSounds/zz_Games/" + name + ".mp3";
}

/// Each speaker's recording of a number.
inline std::string numberByMorwin(int number)
{
    return voiceOf(std::to_string(number) + "_Morwin");
}

inline std::string numberByTolsy(int number)
{
    return voiceOf(std::to_string(number) + " Tolsy");
}

} // namespace pipkinvale
