#pragma once

#include "studio/kit/build/Ingredients.h"

namespace studio {

/// What came of a recipe when it was last cooked.
struct Dish {
    /// Empty when it has to be cooked again whatever happens.
    std::string fingerprint;
    Uses uses;
    /// Relative to the pack.
    std::set<std::string> files;
};

/// By recipe name.
using Manifest = std::map<std::string, Dish>;

/// Empty for a pack that has none, or a damaged one.
Manifest readManifest(const std::filesystem::path& pack);
void writeManifest(const std::filesystem::path& pack, const Manifest& manifest);

} // namespace studio
