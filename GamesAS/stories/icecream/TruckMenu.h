#pragma once

#include "platform/core/Random.h"

#include <span>
#include <vector>

namespace pipkinvale::stories {

/// One layer of an ice cream, in the order in which the child builds it.
struct Course {
    enum class Kind { Base, Scoop, Syrup, Topping };

    Kind kind;
    /// The pieces that an order may ask for, both ends included.
    int lowest;
    int highest;
    /// Its layer in the ice cream, and in each picture of one.
    const char* layer;
};

/// What a customer wants: a piece for each course of the menu, in its order.
using Order = std::vector<int>;

/// Draws an order. A scoop is never of the flavour of the scoop right below it.
Order drawOrder(std::span<const Course> menu, platform::Random& chance);

/// The scoops and the syrup: the layers between the base and the topping.
int fillingsOf(std::span<const Course> menu);

} // namespace pipkinvale::stories
