#pragma once

#include <string>

namespace studio::lesson {

/// Where a clip of the lesson lies in the pack.
inline std::string clipPath(const std::string& name)
{
    return "LearntoDraw_v3_Purchase/" + name;
}

inline std::string soundPath(const std::string& name)
{
    return clipPath("Sounds/" + name + ".mp3");
}

} // namespace studio::lesson
