/*
 * Ties each decoration game's class to the name it is registered under.
 */
#include "GamesAS/decoration/Games.h"

#include "GamesAS/decoration/CakeDecoration.h"
#include "GamesAS/decoration/ChristmasTreeDecoration.h"
#include "GamesAS/decoration/HouseBuilder.h"
#include "GamesAS/decoration/InteriorDecoration.h"
#include "GamesAS/decoration/MakeYourGrubblingMonster.h"
#include "GamesAS/decoration/PizzaDecoration.h"

namespace pipkinvale::decoration {

void registerGames(GameRegistry& games)
{
    // The names are plain strings that the compiler can't check against the classes, so renaming a
    // class leaves its registered name unchanged.
    games.add<ChristmasTreeDecoration>("ChristmasTreeDecoration");
    games.add<HouseBuilder>("HouseBuilder");
    games.add<CakeDecoration>("CakeDecoration");
    games.add<InteriorDecoration>("InteriorDecoration");
    games.add<PizzaDecoration>("PizzaDecoration");
    games.add<MakeYourGrubblingMonster>("MakeYourGrubblingMonster");
}

} // namespace pipkinvale::decoration
