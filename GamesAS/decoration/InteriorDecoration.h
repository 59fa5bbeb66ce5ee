#pragma once

#include "GamesAS/decoration/PaletteGame.h"

namespace pipkinvale::decoration {

/// The child furnishes one of five rooms: pictures and clocks go on the wall, sofas and rugs on the floor, and
/// plants, toys, lamps and pets wherever there is room.
class InteriorDecoration : public PaletteGame {
public:
    explicit InteriorDecoration(Stage& stage);
};

} // namespace pipkinvale::decoration
