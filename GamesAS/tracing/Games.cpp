/*
 * Registers the tracing games by name. Five of them share TracingGame and differ only in the rows
 * they are given, while the two dot games have classes of their own.
 */
#include "GamesAS/tracing/Games.h"

#include "GamesAS/tracing/TracingGame.h"
#include "GamesAS/tracing/TracingRows.h"
#include "GamesAS/tracing/dots/JoinDotsGVMonster.h"
#include "GamesAS/tracing/dots/Puzzles_ConnecttheDots.h"

namespace pipkinvale::tracing {

void registerGames(GameRegistry& games)
{
    games.add<TracingGame>("UppercaseLetters", uppercaseLetters());
    games.add<TracingGame>("LowercaseLetters", lowercaseLetters());
    games.add<TracingGame>("TracingNumbers", numbers());
    games.add<TracingGame>("TracingShapes", shapes());
    games.add<TracingGame>("GrubblingMonsterTracing1to10", monsterNumbers());
    // The dot games are registered without rows.
    games.add<Puzzles_ConnecttheDots>("Puzzles_ConnecttheDots");
    games.add<JoinDotsGVMonster>("JoinDotsGVMonster");
}

} // namespace pipkinvale::tracing
