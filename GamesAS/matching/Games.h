/*
 * Declares the one call that registers the matching games.
 */
#pragma once

#include "shell/shared/GameRegistry.h"

namespace pipkinvale::matching {

void registerGames(GameRegistry& games);

} // namespace pipkinvale::matching
