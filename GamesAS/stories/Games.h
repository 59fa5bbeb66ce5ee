/*
 * Declares the function that enters the stories in a game registry.
 */
#pragma once

#include "shell/shared/GameRegistry.h"

namespace pipkinvale::stories {

void registerGames(GameRegistry& games);

} // namespace pipkinvale::stories
