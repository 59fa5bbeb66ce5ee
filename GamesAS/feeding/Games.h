/*
 * Declares the one call that enters the feeding games into a registry.
 */
#pragma once

#include "shell/shared/GameRegistry.h"

namespace pipkinvale::feeding {

void registerGames(GameRegistry& games);

} // namespace pipkinvale::feeding
