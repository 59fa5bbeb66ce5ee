#pragma once

#include "GamesAS/tracing/TracingVariant.h"

// The five tracing games.

namespace pipkinvale::tracing {

TracingVariant lowercaseLetters();
TracingVariant uppercaseLetters();
TracingVariant numbers();
TracingVariant shapes();
TracingVariant monsterNumbers();

} // namespace pipkinvale::tracing
