#pragma once

#include "tests/support/Child.h"

// How the players compare what they see, as a child holds a piece beside a place to find where it goes.

namespace pipkinvale {

/// How alike a piece looks to a place for it, from 0 to 1: as alike in size on the screen, and covering as much of
/// what the place shows.
double likeness(const ClipPtr& piece, const ClipPtr& place);
/// How much of the marks on a place (a letter, a number, a drawing in a colour unlike the place's own) the piece
/// bears too, from 0 to 1.
double markLikeness(const ClipPtr& piece, const ClipPtr& place);

/// How unlike two colours look: the sum of how far apart their red, green and blue are, from 0 to 765.
int colourDifference(Color one, Color other);

/// Whether the piece lies where it lay, as a piece that did not fit comes back.
bool staysAt(const ClipPtr& piece, Point home);

} // namespace pipkinvale

namespace pipkinvale {

/// How many of the smallest things the clip shows, at any depth: the dots of a domino, or the apples on a card, as
/// shapes of about one size that stand apart from what is larger.
int countSmallest(const ClipPtr& clip);

} // namespace pipkinvale
