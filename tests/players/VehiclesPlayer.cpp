#include "tests/players/Looks.h"
#include "tests/support/Player.h"

#include <map>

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

/// What a child knows of where vehicles go, by the names it hears for them: the road, the sky or the water, as the
/// places' signs show them.
const std::map<std::string, std::string, std::less<>> wayOf{
    {"bus", "Road"},       {"fire-engine", "Road"}, {"tractor", "Road"},       {"taxi", "Road"},
    {"ambulance", "Road"}, {"bicycle", "Road"},     {"airplane", "Sky"},       {"helicopter", "Sky"},
    {"rocket", "Sky"},     {"parachute", "Sky"},    {"small-airplane", "Sky"}, {"hot-air-balloon", "Sky"},
    {"sailboat", "Water"}, {"ship", "Water"},       {"speedboat", "Water"},    {"canoe", "Water"},
    {"ferry", "Water"},    {"steamship", "Water"}};

/// The vehicle that a picture shows, by its name, and the place where a child knows that it goes.
std::pair<std::string, std::string> vehicleAndPlace(const ClipPtr& picture)
{
    for (const auto& [vehicle, way] : wayOf)
        if (showsPictureOf(picture, vehicle)) {
            for (const char* place : {"bg1", "bg2"})
                if (Child::see(place)->currentLabel() == way)
                    return {vehicle, place};
            throw Stuck("Neither place is the " + way + ", where the " + vehicle + " goes");
        }
    throw Stuck("The child does not know where the vehicle of " + picture->name() + " goes");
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
        const auto [vehicle, place] = vehicleAndPlace(picture);
        if (round == 1 && drop == 1) {
            // Once, the child tries the other place, which must send the picture back.
            const std::string other = place == "bg1" ? "bg2" : "bg1";
            const std::size_t standing = copiesOn(other).size();
            child.drag(picture, freeSpotOn(other));
            if (child.waitUpTo(600ms, [&] { return picture->alpha() < 1; }) || copiesOn(other).size() != standing)
                throw Stuck("The " + other + " took the " + vehicle + ", which does not go there");
            child.waitFor("the picture to come back", [&] { return picture->isShowing(); });
            child.wait(700ms);
        }
        const std::size_t standing = copiesOn(place).size();
        child.drag(picture, freeSpotOn(place));
        if (!child.waitUpTo(600ms, [&] { return picture->alpha() < 1; }))
            throw Stuck("The " + place + " did not take the " + vehicle + ", which goes there");
        if (copiesOn(place).size() != standing + 1)
            throw Stuck("The picture dimmed, but no copy of it stands where it was dropped");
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
