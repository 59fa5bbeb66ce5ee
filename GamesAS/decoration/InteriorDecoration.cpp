/*
 * Supplies the rules that turn a PaletteGame into a room with separate wall and floor areas.
 * Opening a category moves the area that its stickers may not use out of the room, so the test for
 * a fresh drop need only ask whether the copy touches either area. A sticker that is moved later
 * is judged by its own group and by bounds of its own. The home places of both areas are recorded
 * at the first opening and shared by the later ones.
 */
#include "GamesAS/decoration/InteriorDecoration.h"

#include "shell/shared/Game.h"

#include <set>

namespace pipkinvale::decoration {
namespace {

enum class Zone { Wall, Floor, Either };

// Groups 1, 2 and 9 belong to the wall and 3, 4 and 10 to the floor. A number in neither set, such
// as 5, gives Either.
Zone zoneOf(int group)
{
    static const std::set<int> wall{1, 2, 9}, floor{3, 4, 10};
    return wall.contains(group) ? Zone::Wall : floor.contains(group) ? Zone::Floor : Zone::Either;
}

/// Where the two zones of the room stand as drawn, found at the first opening, before either has moved.
struct Zones {
    std::optional<Point> wallHome;
    std::optional<Point> floorHome;
};

bool overPanels(const Node& copy, const ClipPtr& room)
{
    const ClipPtr screen = room->parent();
    return copy.hitTestObject(*screen->child("objContainer")) || copy.hitTestObject(*screen->child("shpContainer"));
}

PaletteRules roomRules()
{
    using enum ItemKind;
    // Held by pointer, so that the places recorded at one opening are still there at the next,
    // even if the callback is copied along with the rules.
    const auto zones = std::make_shared<Zones>();
    std::vector<PaletteCategory> categories;
    for (int category = 1; category <= 10; ++category)
        categories.push_back({Sticker, category != 1 && category != 8});
    return {
        .categories = categories,
        .scenes = 5,
        .stickerHeight = [](int group) { return group == 3 ? 0.3 : 0.15; },
        .placeCamera = [](const ClipPtr& camera) { Utilities::layOut(camera, 0.1, Global::at(0.02, 0.98)); },
        .cameraDelay = 0ms,
        .banner = PhotoOptions::Banner::HiddenUntilSaved,
        .asksForBanner = true,
        .paletteHeight = 2,
        .panelsHeight = 2.55,
        .columnView = 0.47,
        .panelView = 0.38,
        .panelViewAsWideAsContainer = true,
        .stickerGroups = 10,
        .itemsInGroup = 11,
        .hints = false,
        .fallSound = "SWFandMusic/Decoration Games/Music/object fall.mp3",
        // The zone that the open category may not use is out of the room.
        .stays =
            [](const Node& copy, int, const ClipPtr& room) {
                return copy.hitTestObject(*room->child("hitUp")) || copy.hitTestObject(*room->child("hitDown"));
            },
        .staysMoved =
            [](const Node& copy, int group, const ClipPtr& room) {
                const Point at = copy.toStage({});
                const double height = Global::height();
                if (overPanels(copy, room))
                    return false;
                switch (zoneOf(group)) {
                case Zone::Wall:
                    return copy.hitTestObject(*room->child("hitUp")) && at.x >= 0 && at.y >= 0 && at.y < height;
                case Zone::Floor:
                    return copy.hitTestObject(*room->child("hitDown")) && at.x >= 0 && at.y >= 0 && at.y < height;
                default: {
                    // The copy has to clear the panels by its own width: with the panels at 800
                    // and a copy 100 wide, x may be 700 but not 701.
                    const double panels = room->parent()->child("shpContainer")->x();
                    return at.x <= panels - copy.width() && at.x > 0 && at.y <= height && at.y > 200;
                }
                }
            },
        .onOpen =
            [zones](int category, const ClipPtr& room) {
                const ClipPtr wall = room->child("hitUp"), floor = room->child("hitDown");
                if (!zones->wallHome) {
                    zones->wallHome = wall->position();
                    zones->floorHome = floor->position();
                }
                // The zone that the category may not use moves out by the room's height from where it stands.
                const Zone zone = zoneOf(category);
                if (zone != Zone::Floor)
                    wall->setPosition(*zones->wallHome);
                if (zone != Zone::Wall)
                    floor->setPosition(*zones->floorHome);
                // With a room 600 high and the floor at 400, category 1 sends the floor to 1000
                // and category 2 after it to 1600. Category 3 then puts the floor back at 400 and
                // moves the wall up instead.
                if (zone == Zone::Wall)
                    floor->setY(floor->y() + room->height());
                else if (zone == Zone::Floor)
                    wall->setY(wall->y() - room->height());
            },
    };
}

} // namespace

InteriorDecoration::InteriorDecoration(Stage& stage) : PaletteGame(stage, roomRules()) {}

} // namespace pipkinvale::decoration
