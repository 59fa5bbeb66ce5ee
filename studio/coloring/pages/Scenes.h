/*
 * Declares the finished pictures, one function to each, returning a Sketch by value; a scene laid
 * out from the sheet's corner needs centred() before it meets sheet().
 */
#pragma once

#include "studio/coloring/pages/Props.h"

namespace studio::coloring::pages {

Sketch cowInTheField();
Sketch duckPond();
Sketch elephantBath();
Sketch dinosaurValley();
Sketch catWithYarn();
Sketch dogAndKennel();
Sketch owlAtNight();
Sketch butterflyGarden();
Sketch snailAndToadstools();

Sketch spoutingWhale();
Sketch octopusReef();
Sketch turtleBeach();
Sketch sailingBoat();

Sketch rocketFlight();
Sketch steamTrain();
Sketch rainbowHouse();
Sketch snowman();
Sketch monsterBirthday();

} // namespace studio::coloring::pages
