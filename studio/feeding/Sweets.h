#pragma once

#include "studio/feeding/Food.h"

/// Shapes, letters and numbers, made good to eat.
namespace studio::feeding {

enum class Sweet { Biscuit, ChocolateBiscuit, Gummy, CandyCane };

/// The twenty shapes, by item number. Each has a happy face, and an outline that is plainly that shape.
std::vector<Food> shapeSweets(Sweet sweet);
/// The alphabet, by item number.
std::vector<Food> letterSweets(Sweet sweet);
/// Each number is from 1 to 20.
std::vector<Food> numberSweets(Sweet sweet, const std::vector<int>& numbers);

} // namespace studio::feeding
