#include "GamesAS/sorting/Games.h"

#include "GamesAS/sorting/popping/PopTheABC.h"
#include "GamesAS/sorting/popping/PopTheObjects.h"
#include "GamesAS/sorting/popping/Pop_HotAirBalloon.h"

namespace pipkinvale::sorting {

void registerGames(GameRegistry& games)
{
    games.add<PopTheObjects>("PopTheObjects", risingObjects());
    games.add<PopTheObjects>("PopTheObjectsSplash", fallingObjects());
    games.add<PopTheABC>("PopTheABC");
    games.add<Pop_HotAirBalloon>("Pop_HotAirBalloon");
}

} // namespace pipkinvale::sorting
