#pragma once

// Everything that a recipe draws on.

#include "studio/kit/GameMusic.h"
#include "studio/kit/Recipe.h"
#include "studio/kit/art/Dots.h"
#include "studio/kit/art/LineArt.h"
#include "studio/kit/art/Looks.h"
#include "studio/kit/art/Puzzle.h"
#include "studio/kit/cast/Cast.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Props.h"
#include "studio/kit/scenery/Scenery.h"
#include "studio/kit/widgets/Widgets.h"
