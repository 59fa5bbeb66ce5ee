#include "tests/players/Looks.h"
#include "tests/support/Player.h"

#include <ranges>

namespace pipkinvale {
namespace {

constexpr int eggCount = 4;
/// Long enough for a piece that was taken up to have grown to its full size.
constexpr Duration growing = 1200ms;

ClipPtr egg(int number)
{
    return Child::see("egg" + std::to_string(number));
}

ClipPtr stageOf(const ClipPtr& egg)
{
    return egg->child("selectedEgg");
}

/// The outlines on the board that are still dark, waiting for their pieces.
std::vector<ClipPtr> darkOutlines()
{
    std::vector<ClipPtr> outlines;
    if (const ClipPtr puzzle = Child::see("puzzle"))
        for (const ClipPtr& outline : puzzle->clips())
            if (outline->isShowing() && outline->tint().amount > 0)
                outlines.push_back(outline);
    return outlines;
}

/// Taps the egg until it cracks open; it takes no taps while it is still arriving.
void hatch(Child& child, int number)
{
    const ClipPtr clip = egg(number);
    const int crackOpen = stageOf(clip)->frameOf("crack_starts");
    for (int taps = 0; taps < 20 && stageOf(clip)->currentFrame() < crackOpen; ++taps) {
        const int before = stageOf(clip)->currentFrame();
        child.tap(clip);
        child.waitUpTo(400ms, [&] { return stageOf(clip)->currentFrame() != before; });
    }
    if (stageOf(clip)->currentFrame() < crackOpen)
        throw Stuck("The egg " + clip->name() + " would not hatch");
}

/// A piece taken up and grown to its full size, held beside the outlines.
struct Held {
    Point finger;
    /// From the most alike to the least.
    std::vector<ClipPtr> outlines;
};

Held takeUp(Child& child, const ClipPtr& piece, const std::vector<ClipPtr>& outlines)
{
    Held held{child.press(piece), {}};
    child.wait(growing);
    std::vector<std::pair<double, ClipPtr>> tries;
    for (const ClipPtr& outline : outlines)
        tries.emplace_back(likeness(piece, outline), outline);
    std::ranges::stable_sort(tries, std::greater{}, [](const auto& tried) { return tried.first; });
    for (const ClipPtr& outline : tries | std::views::values)
        held.outlines.push_back(outline);
    if (held.outlines.empty())
        throw Stuck("No dark outline is left on the board for " + piece->name());
    return held;
}

/// Carries the piece so that its middle lies on the outline's, and lets go.
void layOn(Child& child, const ClipPtr& piece, const Held& held, const ClipPtr& outline)
{
    child.slideTo(held.finger + outline->stageBounds().centre() - piece->stageBounds().centre());
    child.lift();
}

/// Lays each piece on the dark outline most like it. The first is held over the least alike first, and flies back to
/// the nest, where it can be taken up again once it has come to rest.
void fillBoard(Child& child, bool admired)
{
    for (int number = 1; number <= eggCount; ++number) {
        const ClipPtr piece = egg(number);
        Held held = takeUp(child, piece, darkOutlines());
        if (number == 1 && held.outlines.size() > 1) {
            const Point home = piece->stageBounds().centre();
            layOn(child, piece, held, held.outlines.back());
            child.waitFor("the piece to fly home", [&] { return staysAt(piece, home); });
            child.wait(600ms);
            held = takeUp(child, piece, held.outlines);
        }
        layOn(child, piece, held, held.outlines.front());
        child.waitFor("the piece to take its place", [&] { return !piece->isVisible(); });
        if (number == 2 && admired)
            child.admire();
    }
}

void playRound(Child& child, bool admired)
{
    child.waitFor("four eggs", [] {
        for (int number = 1; number <= eggCount; ++number)
            if (!egg(number) || stageOf(egg(number))->currentFrame() > 2)
                return false;
        return true;
    });
    for (int number = 1; number <= eggCount; ++number)
        hatch(child, number);
    child.waitFor("the pieces to be ready", [] {
        for (int number = 1; number <= eggCount; ++number)
            if (!egg(number) || !stageOf(egg(number))->isOnLastFrame())
                return false;
        return true;
    });
    child.wait(500ms);
    fillBoard(child, admired);
    child.waitFor("the finished picture", [] { return Child::see("successAnim") != nullptr; });
    child.wait(1s);
    child.admire(admired ? "finished" : "second");
    child.waitFor("the board to rise", [] { return !Child::see("successAnimContainer"); });
}

const Player player{{"ProfessionPuzzles"}, [](Child& child, const ButtonRecord&) {
                        child.waitToReach("homescr");
                        child.wait(600ms);
                        child.admire("title");
                        child.tap("homescr");
                        child.waitFor("the loading egg", [] { return Child::see("loadingEgg") != nullptr; });
                        child.waitFor("the nest", [] { return !Child::see("loadscr"); });
                        child.wait(300ms);
                        child.admire("eggs");
                        playRound(child, true);
                        playRound(child, false);
                    }};

} // namespace
} // namespace pipkinvale
