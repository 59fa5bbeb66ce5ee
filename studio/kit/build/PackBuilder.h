#pragma once

#include "studio/kit/build/Cookbook.h"
#include "studio/kit/sound/SoundBatch.h"

#include <filesystem>

namespace studio {

struct PackOptions {
    std::filesystem::path project;
    std::filesystem::path pack;
    int jobs = 1;
    /// Cooks just these recipes, changed or not. Empty: all that have changed.
    std::set<std::string> only;
    /// When the recipes were compiled.
    std::filesystem::file_time_type compiled = std::filesystem::file_time_type::max();
    /// Gets a line at a time, from any thread.
    std::function<void(const std::string&)> progress = [](const std::string&) {};
};

struct PackReport {
    std::size_t cooked = 0;
    std::size_t files = 0;
    /// Those of the recipes that were cooked.
    std::vector<SoundOrder> sounds;
    /// Each names its recipe.
    std::vector<std::string> errors;
};

/// Brings a content pack up to date, and removes the files that no recipe makes any more.
/// A recipe that fails keeps no other from being cooked.
PackReport buildPack(const Cookbook& cookbook, const PackOptions& options);

} // namespace studio
