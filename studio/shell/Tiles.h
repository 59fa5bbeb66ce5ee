#pragma once

#include "studio/shell/Categories.h"

// What the train and the box panel have in common: a tile for each category, and then one for each promotion.

namespace studio::shell {

/// The shell shows the tiles on one of these frames, by its language.
inline constexpr int otherLanguagesFrame = 3;
inline constexpr int englishFrame = 4;

/// All that moves on a category list keeps this beat, as the home screen does: it changes twelve times a second, as a
/// cartoon on twos does, and four frames in five change nothing.
inline constexpr Beat listBeat{.rate = 60, .frames = 5};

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
