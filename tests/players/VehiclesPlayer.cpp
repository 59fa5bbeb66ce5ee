#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

/// A picture of the panel that is still bright, and in sight.
ClipPtr brightPicture()
{
    const std::vector<ClipPtr> found = Child::seeAll([](const ClipPtr& clip) {
        return clip->name().starts_with("obj") && clip->alpha() == 1 && Child::reach(clip);
    });
    return found.empty() ? nullptr : found.front();
}

Point middleOfPlace(const std::string& name)
{
    return Child::see(name)->child("mc.hitArea")->stageBounds().intersected(stage().screen()).centre();
}

/// Pushes the panel's list up, from the margin of the board.
void scrollOn(Child& child)
{
    const Rect panel = Child::see("panel")->stageBounds();
    const double height = stage().size().height;
    child.trace({{panel.x + 8, 0.8 * height}, {panel.x + 8, 0.5 * height}, {panel.x + 8, 0.2 * height}});
    child.wait(800ms);
}

void sortSix(Child& child, int round)
{
    for (int drop = 1; drop <= 6; ++drop) {
        ClipPtr picture;
        for (int look = 0; look < 4 && !(picture = brightPicture()); ++look)
            scrollOn(child);
        if (!picture)
            throw Stuck("No bright picture came into sight");
        // A child tries one place, and the other when the picture comes back.
        for (const char* place : {"bg1", "bg2"}) {
            child.drag(picture, middleOfPlace(place));
            if (child.waitUpTo(600ms, [&] { return picture->alpha() < 1; }))
                break;
        }
        child.waitFor(
            "the picture to dim", [&] { return picture->alpha() < 1; }, 1s);
        if (drop == 3 && round == 1)
            child.admire();
        child.wait(600ms);
    }
    child.waitFor("the confetti", [] { return Child::see("confety") != nullptr; });
    child.wait(600ms);
    child.admire("confetti");
    child.waitFor("the next round", [] { return Child::see("confety") == nullptr && brightPicture() != nullptr; });
}

const Player player{{"SortByCategory_Vehicles"}, [](Child& child, const ButtonRecord&) {
                        child.wait(1500ms);
                        child.admire("hint");
                        sortSix(child, 1);
                        sortSix(child, 2);
                    }};

} // namespace
} // namespace pipkinvale
