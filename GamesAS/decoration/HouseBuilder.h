#pragma once

#include "GamesAS/decoration/PaletteGame.h"

namespace pipkinvale::decoration {

/// The child dresses the front of a house: a roof, a door, windows and walls to choose, and flowers, pets and trees
/// to set around it.
class HouseBuilder : public PaletteGame {
public:
    explicit HouseBuilder(Stage& stage);
};

} // namespace pipkinvale::decoration
