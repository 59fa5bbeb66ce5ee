#pragma once

#include "GamesAS/kit/StrokeTool.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/storage/Files.h"
#include "shell/shared/Game.h"

#include <ctime>

namespace pipkinvale::coloring {

/// As alike as a JPEG keeps them.
inline bool looksLike(platform::Color seen, platform::Color wanted)
{
    return std::hypot(seen.red - wanted.red, seen.green - wanted.green, seen.blue - wanted.blue) < 24;
}

inline platform::Image lastPhoto()
{
    using namespace platform;
    return Image::decode(files().read({Root::Pictures, photoLibrary().saved().back()}).value()).value();
}

/// A line of 200 points that wanders about in the box.
inline Stroke doodle(const Rect& box)
{
    Stroke stroke{{Color::rgb(0x3D9DF6)}, {{dice().real(box.x, box.right()), dice().real(box.y, box.bottom())}}};
    while (stroke.points.size() < 200)
        stroke.points.push_back(box.clamp(stroke.points.back() + Point{dice().real(-20, 20), dice().real(-20, 20)}));
    return stroke;
}

/// The processor's time, for the figures in a test's report (--gtest_output). It varies too much to be asserted.
inline Duration timeOf(const Action& work)
{
    const std::clock_t start = std::clock();
    work();
    return Duration(1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC);
}

} // namespace pipkinvale::coloring
