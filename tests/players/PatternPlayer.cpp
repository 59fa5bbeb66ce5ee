#include "tests/players/Looks.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr int slotCount = 6;
constexpr int columns = 3;
/// How far round its middle a slot or a choice shows the thing in it, in the board's units.
constexpr double itemReach = 80;

ClipPtr slot(int index)
{
    return Child::see("container" + std::to_string(index + 1));
}

std::vector<ClipPtr> choices()
{
    std::vector<ClipPtr> shown;
    for (int number = 1; number <= 3; ++number)
        if (const ClipPtr choice = Child::see("dragObj_" + std::to_string(number)))
            shown.push_back(choice);
    return shown;
}

/// The choices, the likest first to what the slot shows.
std::vector<ClipPtr> choicesLike(const ClipPtr& shown)
{
    std::vector<std::pair<double, ClipPtr>> scored;
    for (const ClipPtr& choice : choices())
        scored.emplace_back(likenessAboutOrigins(shown, choice, itemReach), choice);
    std::ranges::stable_sort(scored, std::greater{}, [](const auto& entry) { return entry.first; });
    std::vector<ClipPtr> ordered;
    for (const auto& entry : scored)
        ordered.push_back(entry.second);
    return ordered;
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
void carry(Child& child, const ClipPtr& choice, int index, const std::function<bool()>& answered)
{
    for (int tries = 0; tries < 5; ++tries) {
        child.waitFor("the choice", [&] { return choice->isShowing(); });
        child.drag(choice, slot(index));
        if (child.waitUpTo(1500ms, answered))
            return;
    }
    throw Stuck("The game took no drop");
}

/// The child reads the pattern from the other copy of each empty slot's column, and finds the choice that shows the
/// same.
void completePattern(Child& child, bool tryAWrongOne)
{
    child.waitFor("a pattern with two gaps", [] { return gaps().size() == 2 && !Child::see("confety"); });
    const std::vector<int> empty = gaps();
    const auto partner = [](int index) { return slot((index + columns) % slotCount); };
    if (tryAWrongOne) {
        const ClipPtr wrong = choicesLike(partner(empty[0])).back();
        if (choicesLike(partner(empty[1])).front() != wrong)
            carry(child, wrong, empty[0], [wrong] { return !Child::see("dragObj") && wrong->isShowing(); });
        if (slot(empty[0])->currentFrame() != 1)
            throw Stuck("A choice unlike the rest of its column filled the gap");
    }
    for (std::size_t i = 0; i < empty.size(); ++i) {
        const int index = empty[i];
        carry(child, choicesLike(partner(index)).front(), index, [index] { return slot(index)->currentFrame() != 1; });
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
