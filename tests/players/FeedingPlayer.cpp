#include "tests/players/FeedingPlayer.h"

#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

ClipPtr seeStartingWith(const std::string& prefix)
{
    const auto found = Child::seeAll([&](const ClipPtr& clip) { return clip->name().starts_with(prefix); });
    return found.empty() ? nullptr : found.front();
}

const Player player{{"ZevovUduzud"}, [](Child& child, const ButtonRecord&) {
                        for (int feeding = 1; feeding <= 3; ++feeding) {
                            assembleFood(child);
                            feedMonster(child);
                        }
                        watchVictory(child);
                        assembleFood(child);
                    }};

} // namespace

void assembleFood(Child& child)
{
    const auto isTarget = [](const ClipPtr& clip) { return clip->name().ends_with("Target"); };
    child.waitFor("outlines to fill", [&] { return !Child::seeAll(isTarget).empty(); });
    child.wait(1400ms);
    const std::vector<ClipPtr> targets = Child::seeAll(isTarget);
    for (const ClipPtr& target : targets) {
        const std::string pieceName = target->name().substr(0, target->name().rfind("Target"));
        child.drag(target->parent()->child(pieceName), target);
        if (target == targets.front())
            child.admire("pieces");
    }
    child.waitFor(
        "the whole food", [] { return seeStartingWith("real") != nullptr; }, 1s);
}

void feedMonster(Child& child)
{
    child.waitFor("a hungry monster", [] { return Child::see("hungryAnimation") != nullptr; });
    const ClipPtr monster = Child::see("hungryAnimation")->parent();
    const Point grip = child.press(seeStartingWith("real"));
    const Point mouth = monster->child("hitArea")->stageBounds().centre();
    child.slideTo(lerp(grip, mouth, 0.3), 500ms);
    child.admire();
    child.slideTo(mouth);
    child.lift();
    child.waitFor(
        "the monster to eat", [] { return Child::see("eatingAnimation") != nullptr; }, 1s);
    child.wait(200ms);
    child.admire("eating");
    child.waitFor("the monster to leave", [&] { return !monster->isShowing(); });
}

} // namespace pipkinvale
