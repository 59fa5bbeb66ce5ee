#pragma once

namespace platform {

/// What a screen shows while it waits for a touch, on its timelines or in tweens (a hand that shows the way, a friend
/// at ease, a place that drifts), changes on every this many frames of the stage. Kept by all, it lets the frames in
/// between paint nothing.
inline constexpr int waitingBeat = 2;

} // namespace platform
