#pragma once

#include "studio/feeding/Eater.h"
#include "studio/feeding/Tables.h"

namespace studio::feeding {

/// A table as the game lays it out.
struct Table {
    enum class Origin { Middle, BottomEdge };

    /// One for each frame, from `tables`.
    std::vector<Art> tops;
    /// The fraction of the screen's height that the clip measures.
    double height;
    Origin origin = Origin::Middle;
    double width = tables::width;
    /// A table that is sized by the screen's width is only a cloth on this one, whose edge stays where it is.
    Art beneath;
};

/// The clip that holds the items, which measures the whole screen, and the room on it where they lie, in fractions
/// of the screen's height.
struct Container {
    std::string name;
    double height;
    double bottom = 1;
};

/// One feeding game's content.
struct Meal {
    Clip place;
    Table table;
    Art dish;
    Container container;
    /// By item number.
    std::vector<Food> foods;
    int firstItem = 0;
    int mostPieces = 6;
    std::array<Eater, 4> eaters;
    /// The item numbers that each monster eats, by eating frame.
    std::array<std::vector<int>, 4> helpings;
};

/// Each monster eats the next `size` items, and the last one all that are left.
std::array<std::vector<int>, 4> helpingsOf(int size, int itemCount);

Clip feedingClip(const Meal& meal);

/// The clip of one fruit, with a table and a monster of its own. It measures as a place does, from its top-left corner.
Clip activity(const Food& food, int number, const Eater& eater, const Art& tableTop, const Art& dish);

} // namespace studio::feeding
