/*
 * Enters the stories in the registry by name, all run by the same host class and told apart by the
 * function that builds their table. The functions are handed over uncalled: StoryHost calls its
 * own when it is constructed, which gives each host a fresh table.
 */
#include "GamesAS/stories/Games.h"

#include "GamesAS/stories/StoryHost.h"
#include "GamesAS/stories/birthday/BirthDayParty_Game.h"
#include "GamesAS/stories/camping/Camping_Game.h"
#include "GamesAS/stories/carnival/Carnival_Games.h"
#include "GamesAS/stories/house/Housebuilder_Game.h"
#include "GamesAS/stories/icecream/IceCream_Games.h"
#include "GamesAS/stories/moon/Lunaroam_Game.h"
#include "GamesAS/stories/sportsday/SportsDay_Game.h"

namespace pipkinvale::stories {

void registerGames(GameRegistry& games)
{
    // A further story needs a function that takes nothing and returns a Story, as StoryHost's
    // constructor expects.
    games.add<StoryHost>("BirthDayParty_Game", &BirthDayParty_Game);
    games.add<StoryHost>("Camping_Game", &Camping_Game);
    games.add<StoryHost>("Lunaroam_Game", &Lunaroam_Game);
    games.add<StoryHost>("Carnival_Games", &Carnival_Games);
    games.add<StoryHost>("SportsDay_Game", &SportsDay_Game);
    games.add<StoryHost>("Housebuilder_Game", &Housebuilder_Game);
    games.add<StoryHost>("IceCream_Games", &IceCream_Games);
}

} // namespace pipkinvale::stories
