#include "GamesAS/sorting/Games.h"

#include "GamesAS/sorting/popping/PopTheABC.h"
#include "GamesAS/sorting/popping/PopTheObjects.h"

namespace pipkinvale::sorting {

void registerGames(GameRegistry& games)
{
    games.add<PopTheObjects>("PopTheObjects", risingObjects());
    games.add<PopTheObjects>("PopTheObjectsSplash", fallingObjects());
    games.add<PopTheABC>("PopTheABC");
}

} // namespace pipkinvale::sorting
