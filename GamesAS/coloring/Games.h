/*
 * Declares the function that enters the colouring games in a registry.
 */
#pragma once

#include "shell/shared/GameRegistry.h"

namespace pipkinvale::coloring {

void registerGames(GameRegistry& games);

} // namespace pipkinvale::coloring
