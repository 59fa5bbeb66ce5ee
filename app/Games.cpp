#include "app/Games.h"

namespace pipkinvale {

GameRegistry allGames()
{
    GameRegistry games;
    return games;
}

} // namespace pipkinvale
