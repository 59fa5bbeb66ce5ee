/*
 * Composes the eight routes of the rides, each a Route filled in field by field: the vehicle's
 * function, the colours of the backdrop, the still firmament, the loose things of the middle, the
 * two tiles and the names of pictures to colour. The helpers at the top spread things over a tile,
 * fade them towards the haze and wrap strips as clips of a fixed size. routeOf() picks a builder
 * by number and runs just that one, so nothing is drawn for the other routes.
 */
#include "studio/coloring/rides/Routes.h"

#include "studio/coloring/rides/Vehicles.h"
#include "studio/kit/Kit.h"

namespace studio::coloring::rides {
namespace {

using namespace palette;
using namespace scenery;

constexpr Rect strip{0, 0, 1920, 216};
constexpr Color noon = Color::rgb(0x7CC4FF);
constexpr Color haze = Color::rgb(0xE3F5FF);
constexpr Color sand = Color::rgb(0xF7DC9C);
/// In a middle tile, the line that lies just behind the top of a strip of ground.
constexpr double verge = 812;

/// A tile that measures `tile` and draws only its art, so that moving it repaints no more than the art covers.
Clip within(const Rect& tile, const Art& art)
{
    Clip clip;
    // Spans the whole tile, so the clip has the tile's size even where the art leaves it bare.
    clip.add(touchArea(box(tile)));
    // Cuts off what hangs over the edge, which would otherwise enlarge the clip beyond its tile.
    clip.add(art.clippedTo(box(tile)));
    return clip;
}

/// Evenly across a tile, clear of its edges, alternately a little higher and lower; each thing apart.
std::vector<Art> spread(const std::vector<Art>& things, int count, double y, double scatter = 0, double width = 2560)
{
    // Each thing stands in the middle of its share of the width: eight across 2560 stand at 160,
    // 480 and so on to 2400. The half step at both ends keeps the spacing even where one tile
    // follows another. The list is used in turn and starts again when it runs out, so it must not
    // be empty; with fewer spots than things, the last ones are left out.
    std::vector<Art> spots;
    for (int i = 0; i < count; ++i)
        spots.push_back(
            things[std::size_t(i) % things.size()].at((i + 0.5) * width / count, y + scatter * std::sin(i * 2.4)));
    return spots;
}

// Places things as spread() does but joins them into one picture, for tiles that move as a whole.
Art row(const std::vector<Art>& things, int count, double y, double scatter = 0, double width = 2560)
{
    Art art;
    for (const Art& thing : spread(things, count, y, scatter, width))
        art += thing;
    return art;
}

// Works on its own copy, so the caller's things keep their colours.
std::vector<Art> tinted(std::vector<Art> things, Color color, double amount)
{
    for (Art& thing : things)
        thing = thing.tinted(color, amount);
    return things;
}

Art pale(const Art& art)
{
    return art.tinted(haze, 0.3);
}

std::vector<Art> pale(const std::vector<Art>& things)
{
    return tinted(things, haze, 0.3);
}

std::vector<Art> clouds()
{
    // Five clouds alternate between large and small, 512 apart, at heights within 90 of y = 240.
    std::vector<Art> clouds = spread({cloud().scaled(0.9), cloud().scaled(0.6)}, 5, 240, 90);
    for (Art& cloud : clouds)
        cloud = cloud.faded(0.75);
    return clouds;
}

// Lets a route list its middle as a sum, since std::vector has no + of its own; the things of the
// first list stay in front in the order of the result.
std::vector<Art> operator+(std::vector<Art> first, const std::vector<Art>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Clip rollingStrip(Color color)
{
    // The paler range is drawn first, so the full colour rises in front of it.
    return within(strip, scenery::hills(tint(color, 0.35), 50, 40, 0, strip.width) +
                             scenery::hills(color, 130, 34, 1, strip.width));
}

Clip speckled(Color color, const std::vector<Art>& things)
{
    return within(strip, fill(box(strip), color) + row(things, 9, 80, 40, strip.width));
}

Art street(Color tarmac, Color kerb)
{
    // Eight dashes 120 long stand 240 apart, the first centred at 120 and the last at 1800. The
    // gap across the joint of two tiles is thus the same 120 as between the others.
    return fill(box(strip), tarmac) + fill(box({0, 0, strip.width, 20}), kerb) +
           row({fill(box({-60, 0, 120, 14}, 7), white)}, 8, 104, 0, strip.width);
}

Route highStreet()
{
    constexpr Color tarmac = Color::rgb(0x9C97B3);
    const std::vector<Art> things{building(tint(pink), 3), tree().scaled(0.7),        house(),
                                  lampPost().scaled(0.7),  building(tint(purple), 2), tree().scaled(0.6)};
    // The floor has the colour of the road, so the still backdrop agrees with the tile that
    // scrolls over it. The list holds six things for eight places, so the first two come round
    // again.
    return {bus,
            noon,
            haze,
            tarmac,
            sun().at(420, 160),
            clouds() + pale(spread(things, 8, verge)),
            rollingStrip(tint(green, 0.3)),
            street(tarmac, cream),
            {"house-with-garden", "school", "fire-engine", "tractor", "delivery-truck"},
            {"kite", "helicopter", "balloon"},
            0.6};
}

Route ocean()
{
    constexpr Color water = Color::rgb(0x5BBDF5);
    // The mound's top is at y = -65, and the palm's foot at -50 stands a little below it, on the
    // sand.
    const Art isle = fill(svg("M-200 0 Q0 -130 200 0z"), sand) + palm().scaled(0.55).at(0, -50);
    return {tugboat,
            Color::rgb(0x6FD6E8),
            cream,
            water,
            sun().at(420, 160),
            clouds() + pale(spread({isle, rock(), isle.flipped().scaled(0.7)}, 3, verge)),
            within(strip, fill(box({0, 130, strip.width, 86}), tint(water, 0.4))),
            speckled(water, {stroke(svg("M-60 0 q20 16 40 0 q20 16 40 0 q20 16 40 0"), tint(water, 0.6), 8)}),
            {"desert-island", "spouting-whale", "ship", "sailboat", "dolphin"},
            {"parrot", "kite", "small-airplane"}};
}

Route moonscape()
{
    constexpr Color dust = Color::rgb(0xB9AEE0);
    // The lighter ellipse sits 5 lower than the dark one, which leaves the rim thicker at the top.
    const Art crater = fill(ellipse({}, 60, 18), shade(dust, 0.15)) + fill(ellipse({0, 5}, 48, 11), shade(dust, 0.06));
    const std::vector<Art> stars{widgets::sparkle(), widgets::sparkle(white).scaled(0.6), fill(circle({}, 6), white)};
    return {rocket,
            Color::rgb(0x2E2A6B),
            Color::rgb(0x7A5FC9),
            dust,
            picture("globe-showing-americas", 190).at(420, 190),
            spread(stars, 17, 170, 90) + spread(stars, 14, 440, 110) +
                spread({rock(dust), mountain(dust).scaled(0.45)}, 5, verge),
            rollingStrip(Color::rgb(0x7468B8)),
            speckled(dust, {crater, crater.scaled(0.6)}),
            {"volcano", "telescope", "gem-stone", "satellite-antenna", "rocket"},
            {"ringed-planet", "flying-saucer", "glowing-star", "crescent-moon"},
            0.6};
}

Route heights()
{
    const Art banks = row({cloud(tint(blue, 0.82)).scaled(1.3), cloud(tint(pink, 0.8))}, 7, 850, 26);
    // The floor repeats the lower colour of the sky, so no horizon shows. There is no ground to
    // stand on either: the list of standing pictures is empty, and both tiles are as large as the
    // frame, with banks of cloud in one and mountains in the other.
    return {aeroplane,
            Color::rgb(0x5FB4FA),
            Color::rgb(0xFFE3EE),
            Color::rgb(0xFFE3EE),
            sun().at(420, 160),
            clouds(),
            within(frame, banks),
            within(frame, pale(row({mountain(purple), mountain(blue).scaled(0.8)}, 6, 1000)) +
                              scenery::hills(tint(green, 0.3), 960)),
            {},
            {"helicopter", "kite", "rainbow", "butterfly", "umbrella", "parrot", "small-airplane", "balloon"},
            0.6};
}

Route seabed()
{
    // Turned upside down within the strip: y becomes 216 - y, so what lay at 130 comes to 86 and
    // the ripples hang from the top edge.
    const Art ripples = scenery::hills(tint(teal, 0.55), 130, 20, 0, strip.width).scaled(1, -1).at(0, 216);
    const std::vector<Art> plants{seaweed(), coral(), rock(), seaweed(green).scaled(0.7), coral(orange)};
    return {submarine,
            Color::rgb(0x5FD3E6),
            Color::rgb(0x3D8FE0),
            sand,
            {},
            spread({widgets::bubble(26), widgets::bubble(16)}, 11, 400, 150) +
                tinted(spread(plants, 10, verge), blue, 0.2),
            within(strip, ripples),
            speckled(sand, {picture("spiral-shell", 44), fill(star({}, 24, 12, 5, 4), orange),
                            fill(ellipse({}, 22, 9), shade(sand, 0.1))}),
            {"crab", "turtle", "anchor", "spiral-shell", "lobster"},
            {"tropical-fish", "dolphin", "shark", "fish"}};
}

Route savanna()
{
    constexpr Color earth = Color::rgb(0xF2C572);
    // The ground is a tile of the frame's size whose earth begins at y = 756. The plants of the
    // middle therefore stand at 765 instead of at the verge, just behind that edge; the two
    // numbers belong together.
    return {jeep,
            Color::rgb(0xFFC98A),
            cream,
            earth,
            sun().at(420, 160),
            clouds() + tinted(spread({palm().scaled(0.7), bush().scaled(0.8), cactus().scaled(0.7), rock()}, 8, 765),
                              cream, 0.25),
            within(frame, row({mountain(tint(purple, 0.45)), mountain(tint(pink, 0.3)).scaled(0.7)}, 5, 730) +
                              scenery::hills(tint(earth, 0.3), 690, 24)),
            within(frame,
                   fill(box({0, 756, frame.width, 324}), earth) + row({grass(), rock(wood).scaled(0.4)}, 14, 850, 40)),
            {"elephant", "hippopotamus", "camel", "rhinoceros", "hut", "palm-tree"},
            {"parrot", "butterfly", "honeybee"}};
}

Route kingdom()
{
    constexpr Color lawn = Color::rgb(0x9BE39A);
    // The lawn begins at 756, as in the savanna, with a sandy road from 790 to 876 across it. The
    // flowers stand around 960, clear of the road.
    return {carriage,
            Color::rgb(0xC5B0FF),
            Color::rgb(0xFFE8F2),
            lawn,
            scenery::rainbow().faded(0.6).at(620, 700),
            clouds() +
                pale(spread({fruitTree(red).scaled(0.7), pine().scaled(0.7), bush(), tree(pink).scaled(0.65)}, 8, 765)),
            within(frame, scenery::hills(tint(lawn, 0.35), 970, 40)),
            within(frame, fill(box({0, 756, frame.width, 324}), lawn) + fill(box({0, 790, frame.width, 86}), sand) +
                              row({flower(), tulip(yellow), mushroom()}, 15, 960, 14)),
            {"castle", "mushroom", "crown", "tulip", "sunflower"},
            {"glowing-star", "butterfly", "heart-with-ribbon"},
            0.6};
}

Route funfair()
{
    constexpr Color tarmac = Color::rgb(0xD9A9CF);
    const std::vector<Art> things{tent(red), tree(pink).scaled(0.7), fence(260), tent(purple).scaled(0.85),
                                  tree(teal).scaled(0.6)};
    return {roadster,
            Color::rgb(0x8FE3D2),
            Color::rgb(0xFFF3D6),
            tarmac,
            sun().at(420, 160),
            clouds() + pale(spread(things, 7, verge)),
            rollingStrip(tint(pink, 0.5)),
            street(tarmac, cream),
            {"circus-tent", "soft-ice-cream", "wrapped-gift", "popcorn", "shortcake"},
            {"balloon", "candy", "lollipop"}};
}

} // namespace

// Numbers run from 1 to routeCount; 0 becomes a huge index and 9 is one past the end, and at()
// throws for both. A new route needs an entry here and a higher routeCount: with the count raised
// alone, the last entry would be a null pointer.
Route routeOf(int number)
{
    constexpr std::array<Route (*)(), routeCount> routes{highStreet, ocean,   moonscape, heights,
                                                         seabed,     savanna, kingdom,   funfair};
    return routes.at(std::size_t(number - 1))();
}

} // namespace studio::coloring::rides
