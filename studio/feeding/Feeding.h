#pragma once

// Everything that the recipe of a feeding game draws on.

#include "studio/feeding/Fronts.h"
#include "studio/feeding/Larder.h"
#include "studio/feeding/Meal.h"
#include "studio/feeding/Sweets.h"
#include "studio/kit/Kit.h"
