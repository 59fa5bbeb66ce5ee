#pragma once

#include "studio/feeding/Eater.h"

namespace studio::feeding {

enum class Form { Circle, Oval, Square, Rectangle, Triangle, Diamond, Pentagon, Hexagon, Star, Heart };
enum class Topping { Sprinkles, Dots, Drizzle, Waffle };

/// An iced biscuit with a happy face, whose outline is plainly that shape.
Food shapeBiscuit(Form form, Topping topping, Color icing);

} // namespace studio::feeding
