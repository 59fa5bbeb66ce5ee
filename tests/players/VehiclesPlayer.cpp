#include "tests/players/Looks.h"
#include "tests/support/Player.h"

#include <ranges>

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

Rect placeOn(const std::string& name)
{
    return Child::see(name)->child("mc.hitArea")->stageBounds().intersected(stage().screen());
}

/// The copies of what has been sorted onto a place, which stand on it.
std::vector<ClipPtr> copiesOn(const std::string& place)
{
    const Rect area = placeOn(place);
    return Child::seeAll([&](const ClipPtr& clip) {
        return clip->name().starts_with("correct") && area.contains(clip->stageBounds().centre());
    });
}

/// Where on the place a child lays the next picture: beside those already there, not on top of them.
Point freeSpotOn(const std::string& place)
{
    const Rect area = placeOn(place);
    const std::size_t standing = copiesOn(place).size();
    return {area.x + area.width * (0.3 + 0.4 * double(standing % 2)),
            area.y + area.height * (0.25 + 0.25 * double(standing % 3))};
}

/// The places in the order in which a child tries them: first the one with a copy that looks most like the picture.
std::vector<std::string> placesFor(const ClipPtr& picture)
{
    std::vector<std::string> places{"bg1", "bg2"};
    std::vector<ClipPtr> copies;
    for (const std::string& place : places)
        std::ranges::copy(copiesOn(place), std::back_inserter(copies));
    if (copies.empty())
        return places;
    const ClipPtr alike = mostAlikeFirst(picture, copies).front();
    if (const std::vector<ClipPtr> right = copiesOn("bg2"); std::ranges::find(right, alike) != right.end())
        std::ranges::reverse(places);
    return places;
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
        // A child tries the place that already shows the likest, and the other when the picture comes back.
        bool sorted = false;
        for (const std::string& place : placesFor(picture)) {
            const std::size_t standing = copiesOn(place).size();
            child.drag(picture, freeSpotOn(place));
            if (!child.waitUpTo(600ms, [&] { return picture->alpha() < 1; }))
                continue;
            if (copiesOn(place).size() != standing + 1)
                throw Stuck("The picture dimmed, but no copy of it stands where it was dropped");
            sorted = true;
            break;
        }
        if (!sorted)
            throw Stuck("Neither place takes the picture");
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
