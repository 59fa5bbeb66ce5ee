/*
 * Declares the call that adds the decoration games to a registry.
 */
#pragma once

#include "shell/shared/GameRegistry.h"

namespace pipkinvale::decoration {

void registerGames(GameRegistry& games);

} // namespace pipkinvale::decoration
