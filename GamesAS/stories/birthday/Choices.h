#pragma once

#include "shell/shared/Prelude.h"

#include <optional>

// What the child makes for the birthday. Each number is a frame of the art, and frame 1 is the look before any choice.

namespace pipkinvale::stories {

struct Gift {
    int giftWrapper = 1;
    int giftRibbon = 1;

    void showOn(const Clip& overallView) const;
};

struct Cake {
    int dish = 1;
    int topping1 = 1;
    int topping2 = 1;
    int topping3 = 1;
    int candle = 1;
    /// In the cake's own coordinates.
    std::optional<Point> sticker;

    /// The categories count from 1, in the order of the fields.
    void choose(int category, int frame);
    void showOn(const Clip& mainTarget) const;
};

} // namespace pipkinvale::stories
