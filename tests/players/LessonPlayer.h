#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Waits until a guide shows and has come to rest, and returns the part that it belongs to.
ClipPtr awaitLessonPart(Child& child);
/// The lines of a part's guide, on the screen.
std::vector<std::vector<Point>> guideLinesOf(const ClipPtr& part);
void traceLine(Child& child, const std::vector<Point>& line);

} // namespace pipkinvale
