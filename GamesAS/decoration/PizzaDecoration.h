#pragma once

#include "GamesAS/decoration/PaletteGame.h"

namespace pipkinvale::decoration {

/// The child makes a pizza in order: a base, then a sauce on it, then toppings dragged onto it.
class PizzaDecoration : public PaletteGame {
public:
    explicit PizzaDecoration(Stage& stage);
};

} // namespace pipkinvale::decoration
