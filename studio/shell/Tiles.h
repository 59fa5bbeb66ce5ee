#pragma once

#include "studio/shell/Categories.h"

// What the train and the box panel have in common: a tile for each category, and then one for each promotion.

namespace studio::shell {

/// The shell shows the tiles on one of these frames, by its language.
inline constexpr int otherLanguagesFrame = 3;
inline constexpr int englishFrame = 4;

/// What moves on a category list holds each pose for this many frames, and all of it changes on the same frames: at
/// the lists' sixty frames a second it moves twenty times a second, and two frames in three change nothing.
inline constexpr int beat = 3;

struct Tile {
    enum class Kind { Content, Promotion };

    std::string name;
    Color color;
    Emblem emblem;
    Kind kind;
};

std::vector<Tile> allTiles(Studio& studio);

/// Draws a tile's card, with its moving emblem and the caption field `txt`, in this box of the clip.
void drawTile(Clip& clip, const Tile& tile, const Rect& card);

} // namespace studio::shell
