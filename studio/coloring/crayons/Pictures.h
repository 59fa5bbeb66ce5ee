#pragma once

#include "studio/coloring/pages/Props.h"

/// The crayon pictures, on sheets like those of the coloring pages.
namespace studio::coloring::crayons {

using namespace pages;

Sketch giraffeAtNoon();
Sketch hedgehogWithApples();
Sketch circusSeal();
Sketch mouseAndCheese();
Sketch crabAndSandcastle();

Sketch friendlyRobot();
Sketch fireEngine();
Sketch digger();
Sketch windmill();
Sketch teaParty();

} // namespace studio::coloring::crayons
