#pragma once

#include "studio/feeding/Eater.h"

// What the child sees of a game before playing it, and the cutting of places to fit.

namespace studio::feeding {

/// For a content button: a monster that is about to eat this.
Art feedingCover(const Eater& eater, const Food& food);
/// For a content button: the food as a jigsaw, and a monster that peeps at it.
Art puzzleCover(const Eater& eater, const Food& food);

/// A start screen, laid out as a place is: a monster, some of its foods and a big Play button, all above y = 800, in
/// front of the place raised.
Clip startScreen(const Clip& place, const Art& tableTop, const Eater& eater, const std::vector<Food>& foods);

/// A place whose drift keeps the beat of all else that moves while a game waits, also where it lies beneath a start
/// screen, so that a waiting game paints only on that beat.
Clip keepingBeat(Clip place);
/// The part of a place that this window shows, with the origin at the window's top-left corner.
Clip viewOf(const Clip& place, const Rect& window);
/// A place, raised so that some of its ground shows above a table.
Clip raised(const Clip& place);

} // namespace studio::feeding
