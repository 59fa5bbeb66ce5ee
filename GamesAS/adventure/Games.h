/*
 * Declares the one call that enters the adventure games into a GameRegistry.
 */
#pragma once

#include "shell/shared/GameRegistry.h"

namespace pipkinvale::adventure {

void registerGames(GameRegistry& games);

} // namespace pipkinvale::adventure
