#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr int slotCount = 6;
constexpr int columns = 3;

ClipPtr slot(int index)
{
    return Child::see("container" + std::to_string(index + 1));
}

ClipPtr choiceShowing(int frame)
{
    for (int number = 1; number <= 3; ++number)
        if (const ClipPtr choice = Child::see("dragObj_" + std::to_string(number));
            choice && choice->currentFrame() == frame)
            return choice;
    return nullptr;
}

std::vector<int> gaps()
{
    std::vector<int> empty;
    for (int index = 0; index < slotCount; ++index)
        if (slot(index) && slot(index)->currentFrame() == 1)
            empty.push_back(index);
    return empty;
}

/// Drags a choice onto the slot until the game takes it: choices take no presses while a filled slot swells.
void carry(Child& child, int frame, int index, const std::function<bool()>& answered)
{
    for (int tries = 0; tries < 5; ++tries) {
        child.waitFor("the choices", [frame] { return choiceShowing(frame) != nullptr; });
        child.drag(choiceShowing(frame), slot(index));
        if (child.waitUpTo(1500ms, answered))
            return;
    }
    throw Stuck("The game took no drop");
}

/// The child reads the pattern from the other copy of each empty slot's column.
void completePattern(Child& child, bool tryAWrongOne)
{
    child.waitFor("a pattern with two gaps", [] { return gaps().size() == 2 && !Child::see("confety"); });
    const std::vector<int> empty = gaps();
    if (tryAWrongOne) {
        const int answer = slot((empty[0] + columns) % slotCount)->currentFrame();
        int wrong = 0;
        for (int number = 1; number <= 3 && !wrong; ++number)
            if (const int frame = Child::see("dragObj_" + std::to_string(number))->currentFrame(); frame != answer)
                wrong = frame;
        const bool otherTakesIt = slot((empty[1] + columns) % slotCount)->currentFrame() == wrong;
        if (!otherTakesIt)
            carry(child, wrong, empty[0],
                  [wrong] { return !Child::see("dragObj") && choiceShowing(wrong) != nullptr; });
    }
    for (std::size_t i = 0; i < empty.size(); ++i) {
        const int index = empty[i];
        const int answer = slot((index + columns) % slotCount)->currentFrame();
        carry(child, answer, index, [index] { return slot(index)->currentFrame() != 1; });
        if (i == 0)
            child.admire();
    }
    child.waitFor("the confetti", [] { return Child::see("confety") != nullptr; });
    child.wait(600ms);
    child.admire("won");
    child.waitFor("the next round", [] { return !Child::see("confety"); });
}

const Player player{{"PatternSorting"}, [](Child& child, const ButtonRecord&) {
                        completePattern(child, true);
                        completePattern(child, false);
                    }};

} // namespace
} // namespace pipkinvale
