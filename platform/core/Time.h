#pragma once

#include <chrono>

namespace platform {

using namespace std::chrono_literals;

/// Every span of time, and a moment as the span since the app started. `300ms` and `1.5s` convert to it.
using Duration = std::chrono::duration<double, std::milli>;

/// The time on the app's clock, real or virtual.
Duration now();

} // namespace platform
