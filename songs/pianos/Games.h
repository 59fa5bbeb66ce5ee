/*
 * Declares the call that adds the piano games to a registry.
 */
#pragma once

#include "shell/shared/GameRegistry.h"

namespace pipkinvale::pianos {

void registerGames(GameRegistry& games);

} // namespace pipkinvale::pianos
