// A house that flies on six balloons through a sky without end.

#include "platform/core/Random.h"
#include "studio/kit/things/Vehicles.h"
#include "studio/sorting/popping/Popping.h"

namespace studio::sorting {
namespace {

using namespace palette;

/// The balloons by the numbers of their names, as their voices say: yellow, pink, red, green, purple, blue.
constexpr std::array balloonColors{yellow, pink, red, green, purple, blue};
/// Where each balloon floats: three in a row above the roof, and three higher up behind them.
constexpr std::array<Point, 6> balloonSpots{
    {{-245, -610}, {0, -640}, {245, -610}, {-245, -850}, {0, -880}, {245, -850}}};
/// The top of the roof, where the strings are tied.
const Point knot{0, -455};
constexpr double houseScale = 1.35;
/// Moves everything down so that the middle of it all is the clip's origin.
constexpr double lift = 470;

Art roundBalloon(Color color)
{
    const Path body =
        svg("M0 -100 C52 -100 84 -62 84 -16 C84 40 38 92 0 92 C-38 92 -84 40 -84 -16 C-84 -62 -52 -100 0 -100z");
    return fill(polygon({{0, 84}, {16, 108}, {-16, 108}}, 4), shade(color, 0.15)) + fill(body, color) +
           stroke(arc({0, -16}, 60, 195, 240), tint(color, 0.6), 14) + cuteFace(86).at(0, -14);
}

Clip balloonClip(Color color, Point spot)
{
    const Point tie = knot - spot;
    const Art string = stroke(curve({{0, 106}, lerp({0, 106}, tie, 0.5) + Point{14, 0}, tie}), tint(ink, 0.45), 4);
    Clip balloon(2);
    balloon.add(string + roundBalloon(color)).onFrame(1);
    balloon.add("blast", colouredFirework(color, 170)).onFrame(2).deaf();
    balloon.add("_star", widgets::starBurst(150, 18)).hidden().deaf();
    return balloon.stopAt(1);
}

/// Two monsters on the porch: glad while the house rises, startled when it sinks.
Clip monsters()
{
    Clip clip(2);
    Clip glad;
    glad.add(cast::actInTurn(gameBeat, cast::Plum, cast::Act::Cheer, {0, 2})).at(-150, 0);
    glad.add(cast::actInTurn(gameBeat, cast::Sunny, cast::Act::Wave, {1, 2})).at(150, 0);
    clip.add("first", glad).onFrame(1).scaled(0.42);
    clip.add("second", cast::actAt(gameBeat, cast::Plum, cast::Act::Surprised)).at(-63, 0).scaled(0.42).onFrame(2);
    clip.add("second2", cast::actAt(gameBeat, cast::Sunny, cast::Act::Surprised)).at(63, 0).scaled(0.42).onFrame(2);
    return clip.stopAt(1);
}

Clip flyingHouse()
{
    Clip house;
    // The higher ones first, so that their strings pass behind the lower ones.
    for (const std::size_t i : {3, 4, 5, 0, 1, 2})
        house.add("o" + std::to_string(i + 1), balloonClip(balloonColors[i], balloonSpots[i]))
            .at(balloonSpots[i] + Point{0, lift});
    house.add(scenery::house(cream, red).scaled(houseScale) + fill(box({-250, -8, 500, 34}, 17), wood)).at(0, lift);
    house.add("monsters", monsters()).at(0, lift);
    house.add("tapHand", widgets::tappingHand()).at(balloonSpots[1] + Point{20, lift + 20}).deaf();
    return house;
}

const Rect tile{-1280, -540, 2560, 1080};
/// Of the clouds of a tile, one in this many is far off, pale with the sky's colour.
constexpr int farCloudEvery = 3;

/// The sky far off: its colour runs from `top` to `bottom`, and each tile starts with the colour with which the one
/// above ends.
Clip skyTile(Color top, Color bottom)
{
    Clip clip;
    clip.add(fill(box(tile), linearGradient({0, tile.y}, top, {0, tile.y + tile.height}, bottom)));
    return clip;
}

/// Clouds all across a tile, as tall as a tile of sky so that they go round with the same stacking: the far ones,
/// pale with the sky's colour `top` here, and another balloon far off; or the near ones, white, and a bird.
Clip cloudTile(Color top, int variant, bool isFar)
{
    Clip clip;
    clip.add(touchArea(box(tile)));
    platform::Random random(std::uint64_t(variant + 11));
    for (int i = 0; i < 9; ++i) {
        const double scale = random.real(0.5, 1.2);
        const Point spot{-1150 + 2300 * (i + random.real(0.1, 0.9)) / 9, random.real(-400, 400)};
        if ((i % farCloudEvery == 0) == isFar)
            clip.add(scenery::cloud(isFar ? tint(top, 0.7) : white).scaled(scale))
                .at(spot)
                .loop(moves::drift(30, 1, i * 0.13));
    }
    if (isFar)
        // Paler than anything to pop.
        clip.add(things::hotAirBalloon().scaled(0.45).tinted(top, 0.45))
            .at(820 - 560 * variant, 300 - 250 * variant)
            .loop(moves::drift(40, 1, 0.3 * variant));
    else
        clip.add(picture("bird", 90).flipped()).at(-700 + 500 * variant, -260 + 180 * variant).loop(moves::bob(12));
    return clip;
}

void cook(Studio& studio)
{
    const Color a = Color::rgb(0x8FD3FF), b = Color::rgb(0xB9E4FF), c = Color::rgb(0xD9D0FF);
    Clip clip;
    clip.add("sky1", skyTile(a, b));
    clip.add("sky2", skyTile(b, c));
    clip.add("sky3", skyTile(c, a));
    for (const bool isFar : {true, false}) {
        const std::string name = isFar ? "far" : "clouds";
        clip.add(name + "1", cloudTile(a, 0, isFar)).deaf();
        clip.add(name + "2", cloudTile(b, 1, isFar)).deaf();
        clip.add(name + "3", cloudTile(c, 2, isFar)).deaf();
    }
    clip.add("house", flyingHouse()).at(960, 540);
    nameMusic(clip, poppingMusic);
    studio.clip(poppingFolder + "SWF/HotAirBalloon", clip);
}

Art cover()
{
    Art art;
    for (const std::size_t i : {3, 4, 5, 0, 1, 2})
        art += roundBalloon(balloonColors[i]).at(balloonSpots[i]);
    return art + scenery::house(cream, red).scaled(houseScale);
}

const Recipe recipe{"balloon-house", cook};
const Cover balloonHouseCover{"Popping_games", "Pop_HotAirBalloon", cover};

} // namespace
} // namespace studio::sorting
