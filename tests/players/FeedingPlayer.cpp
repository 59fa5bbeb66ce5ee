#include "tests/players/FeedingPlayer.h"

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

} // namespace

std::vector<ClipPtr> seeOutlines()
{
    return Child::seeAll([](const ClipPtr& clip) { return clip->name().ends_with("Target"); });
}

ClipPtr pieceOf(const ClipPtr& outline)
{
    return outline->parent()->child(outline->name().substr(0, outline->name().rfind("Target")));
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
    const std::vector<ClipPtr> outlines = seeOutlines();
    for (const ClipPtr& outline : outlines) {
        child.drag(pieceOf(outline), outline);
        if (outline == outlines.front())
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
    child.slideTo(lerp(grip, mouth, 0.3), 500ms);
    child.admire();
    child.slideTo(mouth);
    child.lift();
    child.waitFor(
        "the monster to eat", [] { return Child::see("eatingAnimation") != nullptr; }, 1s);
    child.wait(200ms);
    child.admire("eating");
    child.waitFor("the monster to finish", [] { return Child::see("retreatAnimation") != nullptr; });
    child.waitFor("the monster to leave", [] { return Child::see("retreatAnimation") == nullptr; });
}

} // namespace pipkinvale
