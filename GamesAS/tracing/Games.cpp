#include "GamesAS/tracing/Games.h"

namespace pipkinvale::tracing {

void registerGames([[maybe_unused]] GameRegistry& games) {}

} // namespace pipkinvale::tracing
