/*
 * Declares the call that registers the sorting games.
 */
#pragma once

#include "shell/shared/GameRegistry.h"

namespace pipkinvale::sorting {

void registerGames(GameRegistry& games);

} // namespace pipkinvale::sorting
