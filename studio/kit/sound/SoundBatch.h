#pragma once

#include "studio/kit/sound/Sound.h"

#include <cstddef>
#include <filesystem>
#include <functional>

namespace studio {

/// One MP3 file that a recipe asks for.
struct SoundOrder {
    std::string recipe;
    std::filesystem::path file;
    Sound sound;
};

struct SoundBatchOptions {
    int jobs = 1;
    /// Rendered sounds are kept here under their fingerprints. Empty means the user's cache folder.
    std::filesystem::path cache;
    /// Counts only the sounds that the cache lacks. It is called from any thread, by one at a time.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

/// Writes each order's file, with its folders, and leaves alone those that are already right. Several studios may
/// share one cache at the same time. When a sound cannot be made, it writes the others and then throws a
/// std::runtime_error that names the recipe and the file.
void renderSounds(const std::vector<SoundOrder>& orders, const SoundBatchOptions& options = {});

/// A short text that changes whenever the rendered sound would.
std::string fingerprint(const Sound& sound);

} // namespace studio
