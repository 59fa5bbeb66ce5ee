#include "app/Games.h"

#include "GamesAS/feeding/Games.h"

namespace pipkinvale {

GameRegistry allGames()
{
    GameRegistry games;
    feeding::registerGames(games);
    return games;
}

} // namespace pipkinvale
