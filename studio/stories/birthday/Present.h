#pragma once

#include "studio/stories/Cartoon.h"

/// The present stands on its origin. It is 440 wide, and 520 high with a bow.
namespace studio::stories::birthday {

inline constexpr int toyCount = 4;
/// Counted from 0; centred.
Art toy(int which);
Art openBox();
/// With the first paper and ribbon.
Art samplePresent();
/// With "wrapedboxes" and "ribbons", for the story to dress.
Clip present();

/// The "overallView" of the game in which the child packs it.
Cartoon packingGame();

} // namespace studio::stories::birthday
