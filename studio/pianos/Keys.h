#pragma once

#include "studio/kit/clip/Clip.h"

namespace studio::pianos {

/// Keyboards are drawn this wide, about x = 0.
inline constexpr double keyboardWidth = 1920;

/// Keys side by side between the keyboard's cheeks.
struct KeyRow {
    int count;
    double height;

    double pitch() const;
    /// Of a key's middle, counting from 0.
    double x(int index) const;
    /// About its middle: up on frame 1 and down on frame 2. It catches touches right up to its neighbours.
    Clip key(Color color, const Art& emblem) const;
    /// The short dark keys between those of a scale from C, hanging from y = 0. They are only for show.
    Art sharps() const;
};

/// A small keyboard with these players on it, for a button.
Art keyboardCover(const std::vector<Art>& players, Color casing, const std::vector<Color>& keys);

} // namespace studio::pianos
