/*
 * Keeps the chosen looks of a house by category and shows them as frame numbers on a house clip.
 */
#include "GamesAS/stories/house/HouseParts.h"

namespace pipkinvale::stories {

int& HouseParts::operator[](int category)
{
    switch (category) {
    case Roof:
        return roof;
    case Door:
        return door;
    // Any number other than Roof or Door ends up here.
    default:
        return windows;
    }
}

void dressHouse(const Clip& house, const HouseParts& parts, Walls walls)
{
    house.child("roof")->gotoAndStop(parts.roof);
    house.child("door")->gotoAndStop(parts.door);
    house.child("windowe")->gotoAndStop(parts.windows);
    // Roof 3 puts the walls on frame 3; otherwise "wall" is not looked up.
    if (walls == Walls::Matched)
        house.child("wall")->gotoAndStop(parts.roof);
}

} // namespace pipkinvale::stories
