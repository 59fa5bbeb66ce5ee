#pragma once

#include "studio/feeding/Food.h"

/// The things that monsters eat, each list by item number.
namespace studio::feeding::larder {

std::vector<Food> fruits();
std::vector<Food> vegetables();
std::vector<Food> desserts();
std::vector<Food> holidayTreats();
std::vector<Food> vehicles();
std::vector<Food> objects();

} // namespace studio::feeding::larder
