// Santa and his friends leap from a keyboard in a snowy village at dusk.

#include "studio/kit/Kit.h"
#include "studio/kit/scenery/Scene.h"
#include "studio/pianos/ChristmasFolk.h"
#include "studio/pianos/Jumping.h"
#include "studio/pianos/Keys.h"

namespace studio::pianos {
namespace {

using namespace palette;

constexpr Color gold = Color::rgb(0xFFDD87);

/// In C, as the carol on the keys is.
constexpr const char* jingleBells = R"(M:4/4
L:1/4
Q:1/4=132
K:C
"C"e e e2 | e e e2 | e g c3/2 d/ | e4 | "F"f f f3/2 f/ | "C"f e e e/e/ | "Dm"e d d e | "G"d2 g2 |
"C"e e e2 | e e e2 | e g c3/2 d/ | e4 | "F"f f f3/2 f/ | "C"f e e e/e/ | "G"g g f d | "C"c4 |)";

Art decoratedTree()
{
    Art tree = scenery::pine(firGreen, false) +
               stroke(svg("M-52 -300 Q10 -262 66 -284 M-88 -190 Q10 -140 104 -180 M-120 -92 Q0 -46 130 -90"), cream, 7);
    // Only the first spot names its type; the bare pairs after it become Points because of it. Six
    // baubles over three colours use each colour twice.
    for (int index = 0;
         const Point spot : {Point{6, -336}, {-36, -240}, {44, -226}, {-62, -126}, {10, -112}, {78, -122}})
        tree += fill(circle(spot, 14), std::array{berryRed, yellow, pink}[std::size_t(index++ % 3)]);
    return tree + fill(star({0, -440}, 42, 20, 5, 4), yellow);
}

// The scene is filled from the back forwards: sky, moon, far land, houses, near land, then what
// stands in the square.
Clip village()
{
    const Color dusk = Color::rgb(0x5B6FD0);
    scenery::Scene scene(0);
    scene.wash(shade(dusk, 0.2), tint(dusk, 0.6));
    scene.strew({fill(circle({}, 7), white.withAlpha(0.8)), fill(circle({}, 4), white.withAlpha(0.7))},
                {0, 10, scenery::frame.width, 520}, 70);
    scene.put(scenery::moon(), 1800, 150);
    scene.land(tint(dusk, 0.62), 540, 40);
    for (auto [x, roof] : {std::pair{700, berryRed}, {900, teal}, {1660, orange}, {1860, berryRed}})
        scene.putFarAway(scenery::house(cream, roof), x, 610, 0.48);
    scene.land(tint(dusk, 0.85), 620, 22);
    // A tree at x is paired with one at frame.width - x, so the two sides mirror each other,
    // scales included.
    for (auto [x, scale] : {std::pair{110, 1.0}, {310, 0.75}, {490, 0.95}}) {
        scene.stand(scenery::pine(Color::rgb(0x4DB6A0), true), x, 700, scale);
        scene.stand(scenery::pine(Color::rgb(0x4DB6A0), true), scenery::frame.width - x, 700, scale);
    }
    scene.stand(decoratedTree().tinted(tint(dusk), 0.25), 1280, 680, 0.9);
    scene.stand(picture("wrapped-gift", 84).standing(), 1190, 696);
    scene.stand(recolouredTwin(picture("wrapped-gift", 66), blue).standing(), 1366, 698);
    // The last number given to bob runs from 0 to 0.92 in steps of 0.23, so no two flakes share
    // one.
    for (int index = 0; const Point spot : {Point{640, 260}, {1000, 130}, {1540, 250}, {2140, 140}, {330, 140}})
        scene.animate(picture("snowflake", 56).tinted(white, 1), spot.x, spot.y, moves::bob(24, 2, 0.23 * index++));
    scene.animate(widgets::sparkle(white), 1320, 250, moves::twinkle(4));

    // What moves in the square keeps the beat of the hand that shows the way, so that a piano waiting for a touch
    // paints only on that beat.
    Clip still = scene.finish();
    Clip place;
    place.add(still.onBeat(gameBeat.frames));
    const cast::Costume festive{.hat = cast::bobbleHat(berryRed).scaled(1.15)};
    // The performers go in after the finished scene, at 1030 and 1530: 250 to either side of the
    // decorated tree at 1280.
    place.add(cast::actAt(gameBeat, cast::Minty, cast::Act::Sing, festive)).scaled(0.4).at(1030, 690);
    place.add(cast::actAt(gameBeat, cast::Mango, cast::Act::Sway, festive)).scaled(0.4).at(1530, 690);
    return place;
}

Art fairyLights()
{
    Art lights;
    for (int index = 0; index < 18; ++index) {
        const Color bulb = std::array{yellow, white, tint(blue, 0.3), tint(pink, 0.3)}[std::size_t(index % 4)];
        // A wire reaches 52 to each side and repeats every 104, so neighbouring ends meet.
        // Eighteen of them, centred by the 8.5, span -936 to 936, just inside the keyboard's half
        // width of 960. The wire sags to y = 22, which is where the bulb's top lies (36 - 14).
        lights += (stroke(svg("M-52 10 Q0 34 52 10"), shade(firGreen, 0.5), 4) + fill(ellipse({0, 36}, 11, 14), bulb))
                      .at((index - 8.5) * 104, 0);
    }
    return lights;
}

// Keys count from 0 here. The cycle of three keeps step with the key colours in cook: snowflakes
// on the red keys 0, 3 and 6, bells on green, trees on gold. Change one cycle and the other must
// follow.
Art ornament(int key)
{
    constexpr std::array names{"snowflake", "bell", "christmas-tree"};
    const Art art = picture(names[std::size_t(key % 3)], 104);
    return key % 3 == 0 ? art.tinted(white, 1) : art;
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games050_New_Purchase/";
    // Santa is in both lists, fifth and sixth. As jumpingPiano picks a dance from the place in the
    // list plus the first key, he does star jumps over odd keys (5 + 1 = 6) and kicks over even
    // ones (6 + 2 = 8).
    Clip clip = jumpingPiano({.place = village(),
                              .casing = shade(firGreen, 0.18),
                              .trim = fairyLights(),
                              .keys = {berryRed, firGreen, gold, berryRed, firGreen, gold, berryRed, firGreen, gold},
                              .emblem = ornament,
                              .ofOddKeys = {gingerbread(), elf(), reindeer(), snowman(), santa(), nutcracker()},
                              .ofEvenKeys = {penguin(), polarBear(), littleStar(), littleTree(), angel(), santa()},
                              .figureBox = 340,
                              .namesFigureBox = true});
    addMusic(studio, clip, folder + "Music/ChristmasPianoBG.mp3",
             tune(jingleBells, {.lead = Instrument::Celesta, .style = Style::Lullaby, .loop = true}));
    studio.clip(folder + "SWF/ChristmasPiano", clip);
}

const Recipe recipe{"ChristmasPiano", cook};
// Six keys suit keyboardCover, whose dark keys sit after keys 1, 2, 4 and 5 whatever the number of
// colours. The reindeer keeps portrait's default singing face.
const Cover cover{"Music_games", "ChristmasPiano", [] {
                      return keyboardCover({portrait(santa(), Face::Laugh), portrait(reindeer())}, shade(firGreen, 0.3),
                                           {berryRed, white, firGreen, berryRed, white, firGreen});
                  }};

} // namespace
} // namespace studio::pianos
