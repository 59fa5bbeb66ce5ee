// The category list as a train: an engine, and a wagon for each tile.

#include "studio/kit/cast/Cast.h"
#include "studio/kit/scenery/Scenery.h"
#include "studio/shell/Captions.h"
#include "studio/shell/Tiles.h"
#include "studio/shell/Valley.h"

namespace studio::shell {
namespace {

using namespace palette;

// The engine and the wagons have their origins on the rail.
constexpr double engineLength = 640;
constexpr double wagonPitch = 486;
constexpr Rect wagonCard{-220, -560, 440, 480};
/// The scroller's viewport is wider than the screen, so the last wagon needs room behind it.
constexpr double tail = 220;

Art wheel(double radius)
{
    Art art = fill(circle({}, radius), ink) + fill(circle({}, radius * 0.72), cream);
    for (int spoke = 0; spoke < 3; ++spoke)
        art += stroke(polyline({{0, -radius * 0.62}, {0, radius * 0.62}}), orange, radius * 0.13).rotated(60 * spoke);
    return art + fill(circle({}, radius * 0.2), ink);
}

/// Frame 1 is empty, and frame 2 puffs.
Clip smoke()
{
    constexpr int puffs = 4;
    const Piece puff =
        fill(circle({}, 34), white) + fill(circle({-28, 10}, 24), white) + fill(circle({28, 10}, 24), white);
    /// A puff grows in a few steps, and keeps its size in between, so that it is drawn once for each size and then
    /// only moved and faded.
    constexpr int sizes = 4;
    constexpr int riseFrames = 180;
    Clip puffing(riseFrames);
    const Move rise = [](double t) {
        const double grown = std::floor(t * sizes) / (sizes - 1);
        return Pose{.x = 150 * t * t, .y = -270 * t, .scale = 0.4 + grown, .alpha = std::min(1.0, 2.5 * (1 - t))};
    };
    for (int i = 0; i < puffs; ++i)
        puffing.add(puff).loop(moves::rounded(moves::recurring(rise, 1, double(i) / puffs)));
    puffing.onBeat(listBeat.frames);
    return Clip::ofFrames({Art{}, puffing});
}

Art boiler()
{
    const Path tank = box({50, -350, 400, 250}, 115);
    return fill(polygon({{128, -330}, {112, -450}, {208, -450}, {192, -330}}, 8), ink) +
           fill(box({96, -482, 128, 44}, 20), yellow) + fill(circle({268, -350}, 38), yellow) +
           fill(circle({52, -225}, 34), yellow) + fill(circle({46, -231}, 16), tint(yellow, 0.7)) + fill(tank, red) +
           (fill(box({0, -150, 500, 60}), shade(red, 0.12)) + fill(box({196, -360, 22, 270}), yellow) +
            fill(box({280, -360, 22, 270}), yellow))
               .clippedTo(tank) +
           stroke(curve({{92, -262}, {112, -300}, {158, -318}}), tint(red, 0.5), 14) +
           fill(polygon({{14, -22}, {74, -124}, {130, -124}, {130, -22}}, 12), orange);
}

/// The driver waves from the cab without leaning or squashing, which would have the whole of it drawn afresh on
/// every frame: seen through the window, they hardly show.
cast::Stance drivesWaving(double t)
{
    cast::Stance stance = cast::actingOf(cast::Act::Wave)(t);
    stance.lean = 0;
    stance.squash = 0;
    return stance;
}

Clip engine()
{
    const Path window = box({352, -500, 226, 220}, 40);
    Clip clip;
    clip.add("smoke", smoke()).at(160, -480).deaf();
    clip.add(boiler() + fill(window, tint(blue, 0.82)));
    constexpr int waveFrames = 120;
    clip.add(cast::perform(cast::Plum, waveFrames, waveFrames / listBeat.frames, drivesWaving, {.shadow = false}))
        .scaled(0.6)
        .at(465, -250);
    clip.add(fill(subtract(box({320, -540, 290, 450}, 40), window), blue) + fill(box({292, -586, 346, 64}, 32), red) +
             fill(star({465, -232}, 32, 16, 5, 4), yellow) + fill(box({80, -124, 540, 44}, 20), shade(blue, 0.3)));
    clip.add("wheel1", wheel(52)).at(178, -52);
    clip.add("wheel2", wheel(52)).at(296, -52);
    clip.add("wheel3", wheel(90)).at(478, -90);
    return clip;
}

Clip countBadge()
{
    Clip badge;
    badge.add(fill(box({-118, -28, 236, 64}, 32), shade(yellow, 0.15)) + fill(box({-118, -32, 236, 62}, 31), yellow));
    addCaption(badge, "txt", {-102, -32, 204, 62}, ink);
    return badge;
}

Clip wagon(const Tile& tile)
{
    Clip clip;
    clip.add(fill(box({wagonCard.x - 52, -124, 70, 22}, 11), ink));
    drawTile(clip, tile, wagonCard);
    if (tile.kind != Tile::Kind::Promotion)
        clip.add("gamesCnt", countBadge()).at(wagonCard.right() - 104, wagonCard.y - 2);
    clip.add("wheel1", wheel(56)).at(-120, -56);
    clip.add("wheel2", wheel(56)).at(120, -56);
    return clip;
}

double lengthFor(const std::vector<Tile>& tiles)
{
    return engineLength + wagonPitch * double(tiles.size()) + tail;
}

Clip train(const std::vector<Tile>& tiles)
{
    const auto spotOf = [](std::size_t index) {
        return Point{engineLength + wagonPitch * (double(index) + 0.5), valley::railTop};
    };
    Clip wagons;
    // From the back, so that each coupling lies under the wagon before it.
    for (std::size_t i = tiles.size(); i-- > 0;)
        wagons.add(tiles[i].name, wagon(tiles[i])).at(spotOf(i)).solid();

    Clip clip(englishFrame);
    clip.add("buttons", wagons);
    clip.add("driver", engine()).at(4, valley::railTop);
    clip.pinBounds({0, 0, lengthFor(tiles), 1080});
    return clip;
}

/// The layers move by a tenth, a ninth and half of the train's way.
Clip landscape(double trainLength)
{
    const auto reach = [trainLength](double share) { return scenery::frame.width + trainLength * share; };
    Clip floor;
    // The wagons hide the windmill, which would have them painted again on every frame if it turned.
    floor.add(valley::meadows(reach(0.5), valley::Windmill::Still));
    floor.add(valley::railway(reach(0.5)));

    // The shell stretches the background to the screen, so the sun moves with the clouds and stays round.
    constexpr Point sun{1100, 160};
    Clip clouds;
    clouds.add(valley::sun()).at(sun);
    clouds.add(valley::clouds(reach(0.1), {.beat = listBeat.frames}));

    Clip clip;
    clip.add(valley::blueSky());
    clip.add("background", valley::sunlight(sun));
    clip.add("clouds", clouds);
    clip.add("mountain", valley::mountains(reach(1.0 / 9)));
    clip.add("floor", floor);
    clip.pinBounds(scenery::frame);
    return clip;
}

const Recipe recipe{"train", [](Studio& studio) {
                        const std::vector<Tile> tiles = allTiles(studio);
                        Clip root;
                        root.add("bg", landscape(lengthFor(tiles)));
                        root.add("mc", train(tiles)).stopped(englishFrame);
                        studio.clip("MainFla/SelectionScreen", root);
                    }};

} // namespace
} // namespace studio::shell
