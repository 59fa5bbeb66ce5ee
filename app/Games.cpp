/*
 * Builds the registry by passing one object through every family of games, each of which adds its
 * own. A new family needs its header and its call here to be part of the app.
 */
#include "app/Games.h"

#include "GamesAS/adventure/Games.h"
#include "GamesAS/assemble/Games.h"
#include "GamesAS/coloring/Games.h"
#include "GamesAS/decoration/Games.h"
#include "GamesAS/feeding/Games.h"
#include "GamesAS/matching/Games.h"
#include "GamesAS/sorting/Games.h"
#include "GamesAS/stories/Games.h"
#include "GamesAS/tracing/Games.h"
#include "songs/GeneralDocClassAndroid.h"
#include "songs/pianos/Games.h"

namespace pipkinvale {

GameRegistry allGames()
{
    GameRegistry games;
    coloring::registerGames(games);
    feeding::registerGames(games);
    assemble::registerGames(games);
    pianos::registerGames(games);
    tracing::registerGames(games);
    stories::registerGames(games);
    sorting::registerGames(games);
    matching::registerGames(games);
    adventure::registerGames(games);
    decoration::registerGames(games);
    // A function is stored rather than a player, because a player can only be made once there is a
    // stage.
    games.setSongPlayer([](Stage& stage) { return std::make_unique<songs::GeneralDocClassAndroid>(stage); });
    return games;
}

} // namespace pipkinvale
