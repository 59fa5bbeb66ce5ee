#pragma once

#include "studio/coloring/pages/Props.h"

/// What the monsters get up to on the black pages.
namespace studio::coloring::surprise {

pages::Sketch iceCreamTreat();
pages::Sketch flyingSaucer();
pages::Sketch bubbleBath();
pages::Sketch pirateTreasure();
pages::Sketch wizardSpell();
pages::Sketch drumSolo();
pages::Sketch rainyDay();
pages::Sketch soupKitchen();
pages::Sketch kiteAndSkateboard();
pages::Sketch circusJuggler();

} // namespace studio::coloring::surprise
