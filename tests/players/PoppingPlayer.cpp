#include "tests/players/Looks.h"
#include "tests/support/Player.h"

#include <map>

namespace pipkinvale {
namespace {

/// Bursts this many of what crosses the screen, after the first one.
constexpr int pops = 12;

/// A whole object of the stream, or the first one: it shows its face, and has a burst to play.
bool isWhole(const ClipPtr& clip)
{
    const ClipPtr face = clip->find("bub");
    return clip->find("blast") && face && face->isVisible() && !clip->child("blast")->isVisible();
}

/// Those well inside the screen, as a child would go for them.
std::vector<ClipPtr> wholeInSight(const std::string& fragment)
{
    const double height = stage().size().height;
    return Child::seeAll([&](const ClipPtr& clip) {
        const double y = clip->stageBounds().centre().y;
        return clip->nameContains(fragment) && isWhole(clip) && y > 0.2 * height && y < 0.8 * height &&
               Child::reach(clip);
    });
}

ClipPtr wholeInReach(const std::string& fragment)
{
    const std::vector<ClipPtr> found = wholeInSight(fragment);
    return found.empty() ? nullptr : found.back();
}

/// Taps what waits under the hand, and sees it burst.
void popTheFirst(Child& child, const std::string& name)
{
    child.waitFor("the hand on the first one", [] { return Child::see("tapHand") != nullptr; });
    child.wait(500ms);
    child.admire("hint");
    const ClipPtr first = child.waitToReach(name);
    child.tap(first);
    child.waitFor(
        "the first one to burst", [&] { return !isWhole(first); }, 1s);
}

void popWhatComes(Child& child, const std::string& fragment)
{
    for (int pop = 1; pop <= pops; ++pop) {
        if (pop == pops / 2) {
            child.waitUpTo(6s, [&] { return wholeInSight(fragment).size() >= 2; });
            child.admire();
        }
        ClipPtr object;
        child.waitFor(
            "something to burst", [&] { return (object = wholeInReach(fragment)) != nullptr; }, 10s);
        child.tap(object);
        child.waitFor(
            "it to burst", [&] { return !isWhole(object); }, 1s);
        // Some games let nothing else burst meanwhile.
        child.waitFor(
            "the burst to end", [] { return Child::see("blast") == nullptr; }, 3s);
    }
}

const Player stream{{"PopTheObjects", "PopTheObjectsSplash"}, [](Child& child, const ButtonRecord&) {
                        popTheFirst(child, "tutorialMc");
                        popWhatComes(child, "bub");
                    }};

const Player letters{{"PopTheABC"}, [](Child& child, const ButtonRecord&) {
                         popTheFirst(child, "bub2_27");
                         popWhatComes(child, "bub2_27");
                     }};

std::vector<ClipPtr> seeBalloons()
{
    return Child::seeAll([](const ClipPtr& clip) { return clip->name().size() == 2 && clip->name()[0] == 'o'; });
}

void flyTheHouse(Child& child, const ButtonRecord&)
{
    child.wait(1s);
    child.admire("hint");
    // How each balloon looks whole, before any bursts.
    std::map<ClipPtr, Glance> whole;
    for (const ClipPtr& balloon : seeBalloons())
        whole.emplace(balloon, glanceAt(balloon));
    for (int pop = 1; pop <= 6; ++pop) {
        const ClipPtr balloon = child.waitToReach("o" + std::to_string(pop));
        child.tap(balloon);
        child.waitFor(
            "it to burst", [&] { return !balloon->isShowing() || !looksAsAt(balloon, whole.at(balloon)); }, 1s);
        child.wait(250ms);
        if (pop == 3)
            child.admire("sinking");
    }
    ClipPtr back;
    child.waitFor(
        "balloons to come back",
        [&] {
            for (const auto& [balloon, look] : whole)
                if (balloon->isShowing() && Child::reach(balloon) && looksAsAt(balloon, look))
                    return (back = balloon) != nullptr;
            return false;
        },
        5s);
    child.wait(300ms);
    child.admire();
    child.tap(back);
}

const Player balloonHouse{{"Pop_HotAirBalloon"}, flyTheHouse};

} // namespace
} // namespace pipkinvale
