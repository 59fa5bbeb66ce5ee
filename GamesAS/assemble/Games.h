/*
 * Declares the one call that enters the feeding games in a registry.
 */
#pragma once

#include "shell/shared/GameRegistry.h"

namespace pipkinvale::assemble {

void registerGames(GameRegistry& games);

} // namespace pipkinvale::assemble
