#pragma once

#include <string>
#include <vector>

namespace studio {

/// The names that `picture` knows, in alphabetical order.
std::vector<std::string> pictureNames();

/// The few names that are most like this one.
std::vector<std::string> pictureNamesLike(const std::string& name);

} // namespace studio
