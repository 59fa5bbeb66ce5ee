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

/// The colour that covers most of what the clip shows.
Color commonestColour(const ClipPtr& clip);
/// How much of what the clip shows is near enough that colour to be taken for it, from 0 to 1.
double shareOfColour(const ClipPtr& clip, Color colour);
/// How much of an area of the clip, in its own units, it covers with what it shows, from 0 to 1.
double coverage(const ClipPtr& clip, Rect area);

/// How much of the clip's box shows through softly, as a glow around it does, from 0 to 1.
double softness(const ClipPtr& clip);
/// How light what the clip shows is on average, from 0 to 255: a lamp that comes on grows lighter.
double lightness(const ClipPtr& clip);
/// How much of their colours two clips share, whatever their shapes and sizes, from 0 to 1: a cap in the hand
/// and a cap on a head are alike, a cap and a coat less so.
double colourLikeness(const ClipPtr& one, const ClipPtr& other);
/// How alike the outlines of two clips are, whatever their sizes, from 0 to 1: a small picture of a thing on a
/// panel beside the pale shape of the place where it goes.
double shapeLikeness(const ClipPtr& one, const ClipPtr& other);
/// What a clip looks like at a glance: its commonest colour, its lightness and its box on the screen.
struct Glance {
    Color colour;
    double light = 0;
    Rect box;
};
Glance glanceAt(const ClipPtr& clip);
/// Whether the clip now looks unlike that glance at it, as a cake does that has a new layer.
bool looksChanged(const ClipPtr& clip, const Glance& before);
/// Whether the clip shows the colour and the lightness of that glance at it, wherever it stands now: a balloon that
/// is whole again as the house rises.
bool looksAsAt(const ClipPtr& clip, const Glance& before);
/// Whether the clip, shown on its own, draws anything at that point of the stage.
bool drawsAt(const ClipPtr& clip, Point onStage);
/// The box on the stage of what the clip draws, without what it holds unseen to widen it for a finger.
Rect drawnBounds(const ClipPtr& clip);

/// How alike two pictures are, from 0 to 1, whatever their sizes or turns on the screen: in outline, in colour and
/// in marks. The same picture gives 1.
double pictureLikeness(const ClipPtr& one, const ClipPtr& other);

/// The places in the order in which a child tries them for the piece: the most alike first, in outline, in marks and
/// in colour.
std::vector<ClipPtr> mostAlikeFirst(const ClipPtr& piece, std::vector<ClipPtr> places);

/// How alike two clips look about their origins, from 0 to 1: the share of a square of twice `radius` in their own
/// units, round each origin, where they show nearly the same colour. For pictures drawn on different grounds.
double likenessAboutOrigins(const ClipPtr& one, const ClipPtr& other, double radius);

/// How many of the smallest things the clip shows, at any depth: the dots of a domino, or the apples on a card, as
/// shapes of about one size that stand apart from what is larger.
int countSmallest(const ClipPtr& clip);
/// How much of their colours a clip shares with what another shows in an area of its own units, from 0 to 1: an
/// apple and the label on the front of a basket.
double colourLikeness(const ClipPtr& one, const ClipPtr& other, Rect areaOfOther);
/// How alike the outlines of what two clips draw are, from 0 to 1, whatever their sizes and wherever they stand in
/// their boxes: a picture and its shadow, though the shadow's box is widened for a finger.
double outlineLikeness(const ClipPtr& one, const ClipPtr& other);

/// Whether the clip shows, at any depth, a picture that bears that name, as the voice says what it is.
bool showsPictureOf(const ClipPtr& clip, std::string_view name);

} // namespace pipkinvale
