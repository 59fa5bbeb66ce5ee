#pragma once

#include "studio/kit/art/Art.h"

#include <map>

namespace studio::shell {

/// The small things that a trail can scatter, by name, each centred on its origin.
std::map<std::string, Art> particles();

} // namespace studio::shell
