#pragma once

#include "studio/feeding/Eater.h"

namespace studio::feeding {

/// One feeding game's content.
struct Meal {
    /// The name of the clip that holds the items.
    std::string container;
    /// The fraction of the screen's height to which the game scales that clip.
    double containerHeight = 0.65;
    Clip place;
    /// `tableWidth` by `tableHeight`, with its top-left corner at the origin.
    Art table;
    std::array<cast::Member, 4> monsters;
    /// By item number. Each monster eats the next five.
    std::vector<Food> foods;
};

inline constexpr double tableWidth = 1920;
inline constexpr double tableHeight = 300;

Clip feedingClip(const Meal& meal);

/// For a content button: a monster that is about to eat this.
Art feedingCover(cast::Member member, const Art& food);

} // namespace studio::feeding
