/*
 * Fills the registry with the five matching games. Each class goes in under a string equal to its
 * own name, so renaming a class leaves its key as it was unless the string changes too.
 */
#include "GamesAS/matching/Games.h"

#include "GamesAS/matching/HalfMatch.h"
#include "GamesAS/matching/PatternSorting.h"
#include "GamesAS/matching/ProfessionPuzzles.h"
#include "GamesAS/matching/Puzzles_MemoryFlip.h"
#include "GamesAS/matching/SpotTheDifferenceGrubblingMonsters.h"

namespace pipkinvale::matching {

void registerGames(GameRegistry& games)
{
    games.add<Puzzles_MemoryFlip>("Puzzles_MemoryFlip");
    games.add<HalfMatch>("HalfMatch");
    games.add<PatternSorting>("PatternSorting");
    games.add<ProfessionPuzzles>("ProfessionPuzzles");
    games.add<SpotTheDifferenceGrubblingMonsters>("SpotTheDifferenceGrubblingMonsters");
}

} // namespace pipkinvale::matching
