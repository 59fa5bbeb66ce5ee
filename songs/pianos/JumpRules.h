#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::pianos {

/// The index of a name that is not to be avoided, or of any name when all are.
std::size_t pickAnimal(const std::vector<std::string>& names, const std::vector<std::string>& avoided, Random& chance);

struct Jump {
    double top = 0;
    Duration time{};
};

/// From `y` to about halfway to the top edge, but never so high that the animal is cut off.
Jump planJump(double y, double animalHeight, double screenHeight, Random& chance);

} // namespace pipkinvale::pianos
