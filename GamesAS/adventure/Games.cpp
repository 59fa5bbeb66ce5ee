/*
 * Registers three adventure games, each under a string equal to its class name, by which the
 * registry can tell them apart.
 */
#include "GamesAS/adventure/Games.h"

#include "GamesAS/adventure/MagicalNumbers.h"
#include "GamesAS/adventure/ScubaBear.h"
#include "GamesAS/adventure/TravelAndCollect.h"

namespace pipkinvale::adventure {

void registerGames(GameRegistry& games)
{
    games.add<MagicalNumbers>("MagicalNumbers");
    games.add<ScubaBear>("ScubaBear");
    games.add<TravelAndCollect>("TravelAndCollect");
}

} // namespace pipkinvale::adventure
