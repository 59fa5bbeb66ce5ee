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

/// The colour that covers most of what the clip shows: the body of a toy, the face of a card.
Color commonestColour(const ClipPtr& clip);

/// How alike two pictures are, from 0 to 1, whatever their sizes or turns on the screen: in outline, in colour and
/// in marks. The same picture gives 1.
double pictureLikeness(const ClipPtr& one, const ClipPtr& other);

/// The places in the order in which a child tries them for the piece: the most alike first, in outline, in marks and
/// in colour.
std::vector<ClipPtr> mostAlikeFirst(const ClipPtr& piece, std::vector<ClipPtr> places);

/// How alike two clips look about their origins, from 0 to 1: the share of a square of twice `radius` in their own
/// units, round each origin, where they show nearly the same colour. For pictures drawn on different grounds.
double likenessAboutOrigins(const ClipPtr& one, const ClipPtr& other, double radius);

} // namespace pipkinvale
