/*
 * Plays feeding games in rounds: assembleFood fits loose pieces to outlines until the whole food
 * appears, and feedMonster then carries that food to the monster and sees it off. The order
 * matters, because feedMonster grips the food that assembleFood leaves behind. The players differ
 * in what surrounds three such rounds, and each ends by assembling once more, which shows that the
 * game goes on.
 */
#include "tests/players/FeedingPlayer.h"

#include "tests/players/Looks.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

void feedThree(Child& child)
{
    for (int feeding = 1; feeding <= 3; ++feeding) {
        assembleFood(child);
        feedMonster(child);
    }
}

const Player toVictory{
    {"ZevovUduzud", "GrubblingMonsters", "RiduvOvaroder", "RorizOroridazi", "RovevOzezazi", "RedadarivIzozuv"},
    [](Child& child, const ButtonRecord&) {
        feedThree(child);
        watchVictory(child);
        assembleFood(child);
    }};

const Player fromStartScreen{{"DevodidUdirarar", "DezaDuzUrediri"}, [](Child& child, const ButtonRecord&) {
                                 child.tap("HomeScreen");
                                 feedThree(child);
                                 assembleFood(child);
                             }};

const Player endless{{"Puzzles_ZovidiDeridedovi", "Puzzles_RiduvOvaroder", "Puzzles_DevodidUdirarar",
                      "Puzzles_RovevOzezazi", "Puzzles_RorizOroridazi", "Puzzles_ZevovUduzud",
                      "Puzzles_GrubblingFruits"},
                     [](Child& child, const ButtonRecord&) {
                         feedThree(child);
                         assembleFood(child);
                     }};

/// The things beside the outlines that are about their size: the pieces that a child would try on them.
std::vector<ClipPtr> loosePieces(const std::vector<ClipPtr>& outlines)
{
    // Sets the limit on size: with a largest outline of 100 by 80, clips of up to 16000 in area
    // count as pieces, and backgrounds larger than that drop out. The list of outlines must not be
    // empty, because its first entry leads to the siblings.
    double largest = 0;
    for (const ClipPtr& outline : outlines)
        largest = std::max(largest, outline->stageBounds().width * outline->stageBounds().height);
    std::vector<ClipPtr> pieces = outlines.front()->parent()->clips();
    std::erase_if(pieces, [&](const ClipPtr& clip) {
        const Rect box = clip->stageBounds();
        return !clip->isShowing() || std::ranges::count(outlines, clip) > 0 || box.width * box.height > 2 * largest;
    });
    return pieces;
}

} // namespace

std::vector<ClipPtr> seeOutlines()
{
    return Child::seeAll([](const ClipPtr& clip) { return clip->name().ends_with("Target"); });
}

ClipPtr seeWholeFood()
{
    const auto found =
        Child::seeAll([](const ClipPtr& clip) { return clip->name().starts_with("real") || clip->name() == "fruit"; });
    return found.empty() ? nullptr : found.front();
}

void assembleFood(Child& child)
{
    child.waitFor("outlines to fill", [] { return !seeOutlines().empty(); });
    child.wait(1600ms);
    // As a child does: the piece that looks most like an outline goes on it first, and another if that one comes
    // back. A piece that stays fills the outline that it lies on, which may be a neighbour of the one it was meant for.
    std::vector<ClipPtr> outlines = seeOutlines(), pieces = loosePieces(outlines);
    for (bool first = true; !outlines.empty() && !seeWholeFood(); first = false) {
        const ClipPtr outline = outlines.front();
        std::ranges::stable_sort(pieces, std::greater{},
                                 [&](const ClipPtr& piece) { return likeness(piece, outline); });
        // The search itself plays: its test drags one piece after another, best likeness first,
        // and stops at the first that does not go back home. Pieces that cannot be reached are
        // passed over without a drag.
        const auto placed = std::ranges::find_if(pieces, [&](const ClipPtr& piece) {
            if (!Child::reach(piece))
                return false;
            const Point home = piece->stageBounds().centre();
            child.drag(piece, outline);
            child.wait(600ms);
            // The whole food is asked for first, since the last piece may complete it and then its
            // own place no longer matters.
            return seeWholeFood() || !staysAt(piece, home);
        });
        if (placed == pieces.end())
            throw Stuck("No piece stays on " + outline->name());
        const Point spot = (*placed)->stageBounds().centre();
        // Strikes off the outline nearest to where the piece came to lie, which need not be the
        // one aimed at. Dropping the wrong one would send later pieces to an outline that is
        // already full.
        outlines.erase(std::ranges::min_element(
            outlines, {}, [spot](const ClipPtr& filled) { return distance(filled->stageBounds().centre(), spot); }));
        pieces.erase(placed);
        if (first)
            child.admire("pieces");
    }
    child.waitFor(
        "the whole food", [] { return seeWholeFood() != nullptr; }, 1s);
}

void feedMonster(Child& child)
{
    child.waitFor("a hungry monster", [] { return Child::see("hungryAnimation") != nullptr; });
    const ClipPtr monster = Child::see("hungryAnimation")->parent();
    const Point grip = child.press(seeWholeFood());
    const Point mouth = monster->child("hitArea")->stageBounds().centre();
    // Stops 30% of the way for a picture while the food is held: from (100, 500) to a mouth at
    // (600, 200), that is (250, 410).
    child.slideTo(lerp(grip, mouth, 0.3), 500ms);
    child.admire();
    child.slideTo(mouth);
    child.lift();
    child.waitFor(
        "the monster to eat", [] { return Child::see("eatingAnimation") != nullptr; }, 1s);
    child.wait(200ms);
    child.admire("eating");
    // Both waits are needed: the second alone would pass at once, before the retreat has begun.
    child.waitFor("the monster to finish", [] { return Child::see("retreatAnimation") != nullptr; });
    child.waitFor("the monster to leave", [] { return Child::see("retreatAnimation") == nullptr; });
}

} // namespace pipkinvale
