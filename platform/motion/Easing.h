#pragma once

namespace platform {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BounceOut,
};

/// Maps progress in time, 0 to 1, to progress in value.
double eased(Ease ease, double t);

} // namespace platform
