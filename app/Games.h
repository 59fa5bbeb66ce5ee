#pragma once

#include "shell/shared/GameRegistry.h"

namespace pipkinvale {

/// Every game of every family, the drawing lesson and the song player.
GameRegistry allGames();

} // namespace pipkinvale
