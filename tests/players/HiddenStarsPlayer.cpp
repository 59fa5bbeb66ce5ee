/*
 * Finds five hidden things in each of two scenes, and follows the game by counting the stars that
 * have turned gold. That count must rise by one per tap and fall back to zero before the next
 * scene.
 */
#include "tests/players/Looks.h"
#include "tests/support/Player.h"

#include <algorithm>

namespace pipkinvale {
namespace {

/// The stars of the scene that shine in gold, where the empty ones are grey.
int starsFilled()
{
    return int(Child::seeAll([](const ClipPtr& clip) {
                   if (!clip->name().starts_with("star"))
                       return false;
                   const Color colour = commonestColour(clip);
                   // The gap between the strongest and weakest channel tells gold from grey: (255,
                   // 200, 0) gives 255, while (150, 150, 150) gives 0.
                   return std::max({colour.red, colour.green, colour.blue}) -
                              std::min({colour.red, colour.green, colour.blue}) >
                          96;
               }).size());
}

void findFive(Child& child, int scene)
{
    child.waitFor("the hand on the first thing", [] { return Child::see("tapHand") != nullptr; });
    child.wait(600ms);
    if (scene == 1)
        child.admire("hint");
    for (int thing = 1; thing <= 5; ++thing) {
        child.tap("o" + std::to_string(thing));
        child.waitFor(
            "a star to fill", [&] { return starsFilled() == thing; }, 2s);
        if (thing == 3 && scene == 1)
            child.admire();
    }
    child.waitFor("the confetti", [] { return Child::see("confety") != nullptr; });
    child.wait(500ms);
    child.admire("confetti");
    // Waits for empty stars as well, or the next scene would start its count from five.
    child.waitFor("the next scene", [] { return Child::see("confety") == nullptr && starsFilled() == 0; });
}

const Player player{{"HiddenStars"}, [](Child& child, const ButtonRecord&) {
                        findFive(child, 1);
                        findFive(child, 2);
                    }};

} // namespace
} // namespace pipkinvale
