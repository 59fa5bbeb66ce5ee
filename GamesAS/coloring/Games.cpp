#include "GamesAS/coloring/Games.h"

#include "GamesAS/coloring/FunColoringPages.h"
#include "GamesAS/coloring/MusicalColoring.h"

namespace pipkinvale::coloring {

void registerGames(GameRegistry& games)
{
    games.add<FunColoringPages>("FunColoringPages");
    games.add<MusicalColoring>("MusicalColoring");
}

} // namespace pipkinvale::coloring
