#pragma once

#include "studio/kit/clip/Clip.h"

/// The landscape of the home screen and the train, in layers that can slide past each other.
/// Each layer has its origin at the screen's top-left corner, starts some way left of it, and reaches `width`.
namespace studio::shell::valley {

/// The wheels stand on this line.
inline constexpr double railTop = 915;

/// One screen wide.
Clip sky(Point sun);
Art blueSky();
Art sun();
/// A soft light about the sun, one screen wide. It can be stretched to any size, so long as the blue lies below it.
Clip sunlight(Point sun);
/// How the sky drifts: each cloud goes there and back in `frames`, and the balloons bob up and down in five twelfths
/// of it. With a `beat`, they change only on every `beat`th frame (`Clip::onBeat`).
struct Drift {
    int frames = 720;
    int beat = 1;
};
Clip clouds(double width, const Drift& drift = {});
Clip mountains(double width);
/// Turning sails are drawn afresh on every frame, and so is all that stands in front of them.
enum class Windmill { Turning, Still };
/// Hills with trees and houses, and the grass in front of them.
Clip meadows(double width, Windmill windmill);
Clip railway(double width);

/// One screen of it, without the railway, behind the box panel's tiles. Its windmill stands still, since turning sails
/// would have the tiles in front of them painted again on every frame. With a `beat`, its clouds and balloons keep it,
/// as in `clouds`.
Clip whole(int beat = 1);

} // namespace studio::shell::valley
