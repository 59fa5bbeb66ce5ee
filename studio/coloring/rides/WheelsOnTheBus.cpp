// Eight rides past things to colour, each a clip file of its own.

#include "studio/coloring/Desk.h"
#include "studio/coloring/pages/Props.h"
#include "studio/coloring/rides/Routes.h"
#include "studio/coloring/rides/Vehicles.h"
#include "studio/kit/Kit.h"

namespace studio::coloring::rides {
namespace {

using namespace palette;

constexpr double horizon = 756;
/// Where the things wait until the game brings them on.
constexpr Point wings{-4000, 0};

/// The game keeps a thing this high beside the backdrop, and stands its foot on the road or hangs it high in the sky.
Clip thingToColor(const Art& art, double boxHeight)
{
    const LineArt page = lineArt(art, {.lineWidth = 7, .fingerWidth = 24});
    Clip clip;
    clip.add(touchArea(box({art.bounds().x, -boxHeight / 2, art.bounds().width, boxHeight}))).deaf();
    for (int number = 1; const FillRegion& region : page.regions)
        clip.add("part" + std::to_string(number++), fill(region.path, white));
    clip.add(page.ink()).deaf();
    return clip;
}

void addThings(Clip& clip, const Route& route)
{
    constexpr double standingBox = 702, lineRoom = 6;
    // On a 4:3 screen, a thing that reached further left of its origin would come to rest against the vehicle.
    constexpr double leftRoom = 240;
    const double flyingBox = 1080 * route.flyingHeight, flyingSize = route.standing.empty() ? 580 : 430;
    for (int number = 1; const std::string& name : route.flying) {
        const Art art = picture(name, flyingSize).anchored(0.5, 0).at(0, lineRoom - flyingBox / 2);
        clip.add("flyobj" + std::to_string(number++), thingToColor(art, flyingBox)).at(wings);
    }
    for (int number = 1; const std::string& name : route.standing) {
        const Art thing = picture(name, 640).standing();
        const Art art = thing.at(std::max(0.0, thing.bounds().width / 2 - leftRoom), standingBox / 2 - lineRoom);
        clip.add("grobj" + std::to_string(number++), thingToColor(art, standingBox)).at(wings);
    }
}

/// Frame 1 measures the window, and frame 2 holds the whole strip.
Clip swatchStrip(double windowWidth)
{
    constexpr double side = 150, pitch = 136;
    std::vector<Color> colors{Color::rgb(0xFF6600)};
    // The game's own first colour stands in for the orange, and ink would swallow the lines.
    for (const Color color : paints)
        if (color != paints[4] && color != ink)
            colors.push_back(color);
    Clip panel(2);
    panel.add(touchArea(box({0, 0, windowWidth, side}))).onFrame(1);
    for (std::size_t i = 0; i < colors.size(); ++i)
        panel.add(swatchName(colors[i]), paintSwatch(colors[i]))
            .scaled(pitch / side)
            .at(pitch * (double(i) + 0.5), side / 2)
            .onFrame(2);
    return panel;
}

/// The origin is the middle of its foot.
Clip dashboard()
{
    constexpr Rect tray{-700, -176, 1190, 172};
    Clip container;
    container.add("panel", swatchStrip(tray.width - 44)).stopped();
    Clip clip;
    clip.add(touchArea(box({-700, -270, 1400, 270}))).deaf();
    clip.add(widgets::slab(tray.width, tray.height, wood, 60).at(tray.centre()) +
             fill(box({tray.x + 10, tray.y + 10, tray.width - 20, tray.height - 30}, 52), cream));
    clip.add("container", container).at(tray.x + 22, tray.y + 6);
    clip.add("frwrd", Clip::looping(widgets::button(widgets::Glyph::Play).centred().height(184), 24, moves::pulse(0.04))
                          .onBeat(gameBeat.frames))
        .at(604, -104)
        .solid();
    return clip;
}

Art backdrop(const Route& route)
{
    return fill(box(scenery::frame), linearGradient({}, route.skyTop, {0, horizon}, route.skyBottom)) +
           route.firmament +
           fill(box({0, horizon - 8, scenery::frame.width, scenery::frame.height - horizon + 8}), route.floor);
}

Clip game(const Route& route)
{
    Clip clip;
    clip.add("bg", backdrop(route));
    const auto addTiles = [&clip](const std::string& name, const Piece& tile) {
        clip.add(name + "1", tile).deaf();
        clip.add(name + "2", tile).deaf();
    };
    Clip middle;
    middle.add(touchArea(box(scenery::frame)));
    for (const Art& thing : route.middle)
        middle.add(thing);
    if (route.standing.empty()) {
        addTiles("ground", route.ground);
        addTiles("bg", middle);
        addTiles("hill", route.hills);
    } else {
        addTiles("hill", route.hills);
        addTiles("bg", middle);
        addTiles("ground", route.ground);
    }
    addThings(clip, route);
    Placement& vehicle = clip.add("bus", route.vehicle()).stopped().deaf();
    if (route.vehicle == carriage)
        vehicle.flipped();
    clip.add("pallet", dashboard());
    return clip;
}

/// The music of each ride, from the first, most of it written beside the engines.
std::string musicOf(int number)
{
    const auto own = [](const std::string& name) {
        return "com.brightmoorlabs.download/Games079_NX_Purchase/Music/" + name + ".mp3";
    };
    const std::array<std::string, routeCount> music{
        own("WheelsOnTheBusBG"),     "CommonSounds/y_activities/Activities Tune 4.mp3",
        own("Activities Tune 8"),    own("Activities Tune 6"),
        own("WheelsOnTheBusBG"),     "CommonSounds/y_activities/Rhyme 10 BG.mp3",
        own("AreYouSleeping_Instr"), own("WheelsOnTheBusBG")};
    return music.at(std::size_t(number - 1));
}

void cook(Studio& studio)
{
    for (int number = 1; number <= routeCount; ++number) {
        Clip clip = game(routeOf(number));
        nameMusic(clip, musicOf(number));
        studio.clip("SWFandMusic/Games079_NX_Purchase/SWF/WheelsOnTheBus" + std::to_string(number), clip);
    }
}

/// The vehicle in a window on its route.
Art coverOf(const std::string& button)
{
    const Route route = routeOf(int(pages::pageIndexOf(button)) + 1);
    const Art vehicle = route.vehicle().still();
    const Rect view{-420, -320, 840, 620};
    const Art place = fill(box(view), linearGradient({0, view.y}, route.skyTop, {0, 150}, route.skyBottom)) +
                      fill(box({view.x, 160, view.width, 140}), route.floor);
    return place.clippedTo(box(view, 70)) +
           (route.vehicle == carriage ? vehicle.flipped().at(-20, 0) : vehicle).scaled(1.18);
}

const Recipe recipe{"WheelsOnTheBus", cook};
const Cover covers{"AdventureColoring_games", coverOf};

} // namespace
} // namespace studio::coloring::rides
