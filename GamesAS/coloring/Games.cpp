/*
 * Enters the colouring games in a registry. Every game goes in as a module class paired with a
 * string that matches its class name, while the step-by-step lesson is handed over separately, as
 * a factory.
 */
#include "GamesAS/coloring/Games.h"

#include "GamesAS/coloring/ColorByNumber.h"
#include "GamesAS/coloring/ColorTheMonsters.h"
#include "GamesAS/coloring/FishAquariumColoring.h"
#include "GamesAS/coloring/FunColoringPages.h"
#include "GamesAS/coloring/MonsterPencilColoring.h"
#include "GamesAS/coloring/MusicalColoring.h"
#include "GamesAS/coloring/SurpriseColoringGrubblingMonsters.h"
#include "GamesAS/coloring/lesson/Step_By_Step_XML.h"
#include "GamesAS/coloring/ride/WheelsOnTheBus.h"

namespace pipkinvale::coloring {

void registerGames(GameRegistry& games)
{
    // The string is written out by hand and not derived from the class, so renaming a class leaves
    // its string as it was.
    games.add<FunColoringPages>("FunColoringPages");
    games.add<ColorTheMonsters>("ColorTheMonsters");
    games.add<MonsterPencilColoring>("MonsterPencilColoring");
    games.add<WheelsOnTheBus>("WheelsOnTheBus");
    games.add<MusicalColoring>("MusicalColoring");
    games.add<ColorByNumber>("ColorByNumber");
    games.add<SurpriseColoringGrubblingMonsters>("SurpriseColoringGrubblingMonsters");
    games.add<FishAquariumColoring>("FishAquariumColoring");
    games.setLesson(Step_By_Step_XML::factory());
}

} // namespace pipkinvale::coloring
