/*
 * Declares the call that adds the tracing games to a registry.
 */
#pragma once

#include "shell/shared/GameRegistry.h"

namespace pipkinvale::tracing {

void registerGames(GameRegistry& games);

} // namespace pipkinvale::tracing
