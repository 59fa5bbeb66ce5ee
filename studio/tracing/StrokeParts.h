#pragma once

#include "studio/kit/clip/Clip.h"
#include "studio/tracing/Alphabet.h"

// All that a tracing game needs of one stroke, derived from its line.

namespace studio::tracing {

/// How wide the traced stroke is.
inline constexpr double penWidth = 100;
/// With its rim.
inline constexpr double grooveWidth = penWidth + 14;
/// How far a finger may stray from the line.
inline constexpr double leeway = 112;
/// Control points lie this far apart at most, and so a character moves this far in one tick at most.
inline constexpr double pieceLength = 50;

/// Evenly along the line, with one more beyond each end.
std::vector<Point> controlPoints(const Path& line);

/// The empty groove that waits to be traced.
Art groove(const Glyph& glyph);
/// Dots along the middle, with arrowheads among them.
Art guideLine(const PenStroke& stroke);

/// A mask that grows along stroke `index`, from nothing on its first frame to all of it on its last.
Clip reveal(const Glyph& glyph, std::size_t index);
/// A hand that shows the way, with arrows springing up behind it. Its last frame is empty.
Clip arrows(const PenStroke& stroke);

} // namespace studio::tracing
