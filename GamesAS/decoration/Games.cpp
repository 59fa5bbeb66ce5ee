#include "GamesAS/decoration/Games.h"

#include "GamesAS/decoration/ChristmasTreeDecoration.h"

namespace pipkinvale::decoration {

void registerGames(GameRegistry& games)
{
    games.add<ChristmasTreeDecoration>("ChristmasTreeDecoration");
}

} // namespace pipkinvale::decoration
