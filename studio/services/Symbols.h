#pragma once

#include "studio/kit/clip/Clip.h"

#include <map>

namespace studio::services {

/// What the library holds for the consent wait scene and the promotion strip, by name.
std::map<std::string, Clip> librarySymbols();

} // namespace studio::services
