#include "GamesAS/sorting/Games.h"

namespace pipkinvale::sorting {

void registerGames(GameRegistry&) {}

} // namespace pipkinvale::sorting
