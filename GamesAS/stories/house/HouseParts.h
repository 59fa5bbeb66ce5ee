#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::stories {

/// The roof, the door and the windows that the child chose for the house, each the number of its look, from 1.
struct HouseParts {
    enum Category { Roof = 1, Door, Windows };

    int roof = 1;
    int door = 1;
    int windows = 1;

    /// The choice of that category.
    int& operator[](int category);
};

/// Whether a house's walls follow the roof's colour, or keep their own.
enum class Walls { Matched, AsDrawn };

/// Shows the chosen parts on a house clip with the children "roof", "door" and "windowe", and maybe "wall".
void dressHouse(const Clip& house, const HouseParts& parts, Walls walls);

} // namespace pipkinvale::stories
