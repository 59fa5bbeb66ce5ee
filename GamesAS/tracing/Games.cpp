#include "GamesAS/tracing/Games.h"

#include "GamesAS/tracing/TracingGame.h"
#include "GamesAS/tracing/TracingRows.h"

namespace pipkinvale::tracing {

void registerGames(GameRegistry& games)
{
    games.add<TracingGame>("UppercaseLetters", uppercaseLetters());
    games.add<TracingGame>("LowercaseLetters", lowercaseLetters());
    games.add<TracingGame>("TracingNumbers", numbers());
    games.add<TracingGame>("TracingShapes", shapes());
    games.add<TracingGame>("GrubblingMonsterTracing1to10", monsterNumbers());
}

} // namespace pipkinvale::tracing
