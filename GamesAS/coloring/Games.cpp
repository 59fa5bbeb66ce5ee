#include "GamesAS/coloring/Games.h"

namespace pipkinvale::coloring {

void registerGames([[maybe_unused]] GameRegistry& games) {}

} // namespace pipkinvale::coloring
