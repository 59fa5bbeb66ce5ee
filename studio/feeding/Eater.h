#pragma once

#include "studio/feeding/Food.h"
#include "studio/kit/cast/Cast.h"

namespace studio::feeding {

/// A monster at the table.
struct Eater {
    cast::Member member;
    cast::Costume costume;
    /// In a game that sounds a burp, it looks the part.
    bool burps = false;
    /// Its way of leaving, with the labels that cue its noises. By default it cheers and ducks.
    std::optional<Clip> exit;
};

/// What a monster eats, by eating frame: each item's number and its food. The game finds an item's monster and frame
/// by the number, which labels the frame.
using Menu = std::vector<std::pair<int, Food>>;

/// Adds every part that the feeding engine drives, for a monster with its soles at `feet`. The parts catch no touches.
void addEater(Clip& clip, const Eater& eater, const Menu& menu, Point feet, double scale);

/// The family in turn, but for the one with three eyes.
Eater guest(int number, const Art& hat);

/// Four monsters that are dressed alike.
std::array<Eater, 4> dressed(const std::array<cast::Member, 4>& members, const cast::Costume& costume,
                             bool burps = false);

} // namespace studio::feeding
