#pragma once

#include "studio/kit/clip/Clip.h"

namespace studio::coloring::rides {

/// Where a ride goes. All its art is drawn in the coordinates of the screen.
struct Route {
    Clip (*vehicle)();
    /// The still backdrop is the sky, and below the horizon the colour of the ground.
    Color skyTop, skyBottom, floor;
    /// What stands still in the sky.
    Art firmament;
    /// What scrolls between the sky and the ground, in a tile 2560 wide, each thing drawn apart: a moving thing
    /// repaints the screen only where it is, and the still sky between them stays as it is.
    std::vector<Art> middle;
    /// Tiles, each in the box that the game measures. The ground scrolls.
    Piece hills, ground;
    /// Pictures of the set, to be coloured.
    std::vector<std::string> standing, flying;
    /// The fraction of the screen's height that a flying thing takes, which the game reads from its clip.
    double flyingHeight = 0.5;
};

inline constexpr int routeCount = 8;
/// From 1.
Route routeOf(int number);

} // namespace studio::coloring::rides
