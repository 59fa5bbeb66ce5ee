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
    // What is left of an exponential ease-out halves in every tenth of its time, 1 - 2^(-10t), so that it shoots
    // off and then all but hovers; it lands exactly at its end. In is its mirror image, and in-out joins the two.
    ExpoIn,
    ExpoOut,
    ExpoInOut,
};

/// Maps progress in time, 0 to 1, to progress in value.
double eased(Ease ease, double t);

} // namespace platform
