/*
 * Puts the games of this namespace into the registry, pairing each name with the class that plays
 * it. Two classes serve two names apiece and are told apart by the variant passed after the name.
 */
#include "GamesAS/sorting/Games.h"

#include "GamesAS/sorting/AnimalPairs.h"
#include "GamesAS/sorting/BasketSortGame.h"
#include "GamesAS/sorting/ProfessionMatching.h"
#include "GamesAS/sorting/ShadowMatching.h"
#include "GamesAS/sorting/SortByCategory_Vehicles.h"
#include "GamesAS/sorting/SortObjects.h"
#include "GamesAS/sorting/hidden/HiddenStars.h"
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
    games.add<BasketSortGame>("SortByCategory_FruitsVeggies", fruitsAndVegetables());
    games.add<BasketSortGame>("SortByShape", shapes());
    games.add<HiddenStars>("HiddenStars");
    games.add<ShadowMatching>("ShadowMatching");
    games.add<SortByCategory_Vehicles>("SortByCategory_Vehicles");
    games.add<SortObjects>("SortObjects");
    games.add<ProfessionMatching>("ProfessionMatching");
    // The name and the class need not agree: AnimalPairs plays this one, whereas
    // SortByCategory_Vehicles above has a class of its own name.
    games.add<AnimalPairs>("SortByCategory_Animals");
}

} // namespace pipkinvale::sorting
