#pragma once

#include "studio/stories/Cartoon.h"

/// The building site, the house that goes up on it, and the monsters who build it.
namespace studio::stories::house {

inline constexpr cast::Member digger = cast::Mango;
inline constexpr cast::Member builder = cast::Plum;
inline constexpr cast::Member painter = cast::Rosie;
inline constexpr cast::Member gardener = cast::Pickle;

/// How many looks each part of the house has to choose from.
inline constexpr int looks = 5;
/// The house stands on its origin, and measures this from the tip of its roof to the ground.
inline constexpr double houseHeight = 700;
inline constexpr double houseWidth = 700;

/// A builder in a hard hat.
Role worker(cast::Member member, Point feet, double scale = 1);

/// A plot of grass with a fence, under a blue sky. Bare ground shows where the house is going to stand.
Clip buildingSite(bool dug = false);
/// The front garden of the finished house, without the house.
Clip frontGarden(int variant = 0);
/// Behind the house: a lawn, a fence and a little shed.
Clip backGarden(bool evening = false);

/// What the parts of a house are called in its clip.
struct HouseNames {
    std::string roof = "roof";
    std::string door = "door";
    std::string windows = "windowe";
    /// Empty: the walls have one look, and are no part.
    std::string wall = "wall";
};

/// Where a house clip has its origin.
enum class Origin { Ground, Middle };

/// Each part shows its look N on frame N; walls of look N go with the roof of look N. The uncoloured house has its
/// shapes, but none of its colours.
Clip houseClip(const HouseNames& names = {}, bool coloured = true, Origin origin = Origin::Ground);
/// A still of the house with these looks, counted from 1, for buttons and covers.
Art houseArt(int roof, int door, int windows);

Art roofLook(int look);
Art doorLook(int look);
Art windowsLook(int look);

Art spade();
Art saw();
Art logArt(double length = 520);
Art plankPile();
Art paintPot(Color color);

} // namespace studio::stories::house
