#pragma once

#include "studio/kit/cast/Cast.h"

// The little monster that is led along the strokes, and what it is led to. All are centred on the origin.

namespace studio::tracing {

inline constexpr int foodCount = 10;

/// One frame for each member.
Clip tracers(const std::vector<cast::Member>& members);
/// The glow under a tracer, three times as large as the game shows it.
Clip tracerGlow();

/// Any of the foods, waiting at the end of a stroke; this one unless the game chooses another.
Clip waitingFood(int food);
/// A plate on its first frame, which bursts into stars and leaves nothing.
Clip foodPlate();

} // namespace studio::tracing
