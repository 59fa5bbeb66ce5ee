#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr int eggCount = 4;

ClipPtr egg(int number)
{
    return Child::see("egg" + std::to_string(number));
}

ClipPtr stageOf(const ClipPtr& egg)
{
    return egg->child("selectedEgg");
}

ClipPtr outline(int number)
{
    return Child::see("woodboard")->child("puzzle.PuzzlePiece" + std::to_string(number));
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

    // A piece held over another outline flies back to the nest.
    const Point home = egg(1)->position();
    child.drag(egg(1), outline(2));
    child.waitFor("the piece to fly home", [&] { return distance(egg(1)->position(), home) < 1; });
    child.wait(300ms);
    for (int number = 1; number <= eggCount; ++number) {
        const ClipPtr piece = egg(number);
        child.drag(piece, outline(number));
        child.waitFor("the piece to take its place", [&] { return !piece->isVisible(); });
        if (number == 2 && admired)
            child.admire();
    }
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
