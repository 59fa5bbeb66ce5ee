#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr int differenceCount = 5;

/// The picture that shows the differences: the one of the pair whose name starts with "diff".
ClipPtr changedPicture()
{
    const ClipPtr pictures = Child::see("_mc");
    if (!pictures)
        return nullptr;
    for (const ClipPtr& picture : pictures->clips("diff"))
        if (picture->isVisible())
            return picture;
    return nullptr;
}

int earnedStars()
{
    int earned = 0;
    for (int number = 1; number <= differenceCount; ++number)
        if (const ClipPtr star = Child::see("star_" + std::to_string(number)); star && star->currentFrame() == 1)
            ++earned;
    return earned;
}

/// Finds the five, one in the reference picture and the rest in the changed one, as a child who compares the two.
void findAll(Child& child)
{
    child.waitFor("a puzzle", [] { return changedPicture() != nullptr && earnedStars() == 0; });
    const ClipPtr changed = changedPicture();
    const ClipPtr reference = Child::see("_mc")->child("og" + changed->name().substr(4));
    for (int number = 1; number <= differenceCount; ++number) {
        const std::string name = "diff" + std::to_string(number);
        const ClipPtr inChanged = changed->child(name);
        if (inChanged->currentFrame() != 2)
            throw Stuck("The difference " + name + " did not show");
        child.tap(number == 1 ? reference->child(name) : inChanged);
        child.waitFor("the star of the find", [number] { return earnedStars() == number; });
        if (number == 3)
            child.admire();
        child.wait(500ms);
    }
    child.waitFor("the curtain", [] { return Child::see("midAnim") != nullptr; });
    child.wait(1800ms);
    child.admire("curtain");
    child.waitFor("the curtain to open", [] { return !Child::see("midAnim"); });
}

const Player player{{"SpotTheDifferenceGrubblingMonsters"}, [](Child& child, const ButtonRecord&) {
                        child.wait(3500ms);
                        child.admire("hint");
                        child.tap("hintButton");
                        child.waitFor("the hint", [] { return Child::see("hint") != nullptr; });
                        findAll(child);
                        findAll(child);
                    }};

} // namespace
} // namespace pipkinvale
