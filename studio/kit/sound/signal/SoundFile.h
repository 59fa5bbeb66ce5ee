#pragma once

#include "studio/kit/sound/signal/Wave.h"

#include <filesystem>

namespace studio::sound {

/// Reads a mono file of any rate and format.
Wave readWave(const std::filesystem::path& file);

/// The file notes its exact length, so that a loop decodes without a gap.
void writeMp3(const Wave& wave, const std::filesystem::path& file);

} // namespace studio::sound
