/*
 * Stages a song about a bridge that falls, is rebuilt in timber, is washed away and is at last
 * rebuilt in stone, with a bus driving onto it. The bridge is always a list of twelve parts, two
 * rows of six with the lower row first, and the animations rely on that order to find a part's row
 * and column. A shared helper places the parts and gives each a note; a callback then makes them
 * fall, land or drift. Onlookers and water are added after the parts, so the waves cover the feet
 * of the piers.
 */
#include "studio/kit/scenery/Scene.h"
#include "studio/songs/Props.h"
#include "studio/songs/Show.h"

namespace studio::songs {
namespace {

using namespace palette;
using cast::Act;

constexpr int linesPerVerse = 4;
// Stage coordinates, with y growing downwards. The bridge spans x -420 to 420, and the quays,
// onlookers and waves are placed by these values too, so a change here moves them together.
constexpr double deck = 120, halfSpan = 420, waterLine = 350;
constexpr Color water = Color::rgb(0x62C0F5), stone = Color::rgb(0xA79CC8);
constexpr cast::Member lady = cast::Pixie, builder = cast::Mango;

/// Three arches in twelve blocks, the lower row first.
std::vector<Art> stoneBlocks(Color color)
{
    constexpr double width = halfSpan / 3;
    Path wall = box({-halfSpan, deck, 2 * halfSpan, 290});
    Art trim;
    // Cuts an arch at x -280, 0 and 280: a circle of radius 96 for the top and a box of the same
    // width for the opening below. The trim is 22 wide on a radius of 106, so its inner edge, at
    // 95, just covers the cut.
    for (const double x : {-2 * width, 0.0, 2 * width}) {
        wall = subtract(wall, unite(circle({x, 310}, 96), box({x - 96, 310, 192, 120})));
        trim += stroke(arc({x, 310}, 106, 180, 360), shade(color, 0.18), 22);
    }
    trim += fill(box({-halfSpan, deck, 2 * halfSpan, 30}), tint(color, 0.55));
    std::vector<Art> blocks;
    // The rows span y 240 to 410 and 120 to 240, which together fill the wall's height of 290.
    for (const auto& [top, height] : {std::pair{deck + 120, 170.0}, {deck, 120.0}}) {
        for (int i = 0; i < 6; ++i) {
            // Insetting each cell by 1.5 on every side leaves a joint of 3 between neighbours.
            const Path cut = intersect(wall, box({-halfSpan + i * width + 1.5, top + 1.5, width - 3, height - 3}, 8));
            // The list's size before the push, divided by 6, is the row (0, then 1), so the tint
            // alternates like a chessboard. Clipping the trim to the block lets each block carry
            // its own piece of it when it moves.
            blocks.push_back(fill(cut, tint(color, (i + int(blocks.size()) / 6) % 2 * 0.2)) + trim.clippedTo(cut));
        }
    }
    return blocks;
}

/// Posts in lumps of clay, and then the planks on them.
std::vector<Art> timbers()
{
    const Art post = fill(box({-20, deck + 30, 40, 250}, 10), brown) +
                     stroke(svg("M-60 165 L0 240 L60 165"), shade(wood, 0.12), 20) +
                     fill(discs({{{-36, 352}, 38}, {{0, 330}, 44}, {{38, 354}, 36}}), Color::rgb(0xD9825B));
    const Art plank =
        fill(box({-69, deck, 138, 46}, 10), wood) + fill(discs({{{-48, deck + 23}, 5}, {{48, deck + 23}, 5}}), brown);
    std::vector<Art> parts;
    // Keeps the order of stoneBlocks: parts 0 to 5 are posts, 6 to 11 planks. The steps of 140
    // from -350 put them in the middle of the same six columns.
    for (const Art& part : {post, plank})
        for (int i = 0; i < 6; ++i)
            parts.push_back(part.at(-350 + 140 * i, 0));
    return parts;
}

Art clockTower()
{
    return fill(box({-60, -430, 120, 430}), tint(wood, 0.2)) + fill(box({-76, -520, 152, 150}, 12), wood) +
           fill(polygon({{-76, -516}, {0, -660}, {76, -516}}, 8), purple) + fill(circle({0, -446}, 52), white) +
           stroke(svg("M0 -482 V-446 H26"), ink, 8) + repeated(stroke(svg("M-30 -330 V-40"), wood, 12), 3, {30, 0});
}

Art doubleDecker()
{
    const Art windows = repeated(fill(box({-150, 0, 62, 56}, 12), tint(blue, 0.7)), 4, {80, 0});
    const Art tyre = fill(circle({100, -34}, 34), ink) + fill(circle({100, -34}, 15), cream);
    // The tyres have radius 34 and are centred at y -34, so the bus stands on its origin and can
    // be placed straight on the deck.
    return fill(box({-175, -250, 350, 220}, 34), red) + windows.at(0, -228) + windows.at(0, -140) +
           fill(box({-175, -162, 350, 10}), cream) + fill(circle({164, -62}, 11), yellow) + withMirrorImage(tyre);
}

Art emblem()
{
    Art art = fill(box({-450, 330, 900, 110}, 50), water);
    for (const Art& block : stoneBlocks(stone))
        art += block;
    return clockTower().scaled(0.7).at(300, deck) + art + doubleDecker().scaled(1.35).at(-110, deck);
}

Clip london(int variant)
{
    scenery::Scene place(variant * 2);
    place.daylight();
    for (int i = 0; i < 11; ++i)
        place.putFarAway(scenery::building(nth(i), 2 + i * 5 % 3), 80 + 240 * i, 590, 0.62);
    place.put(clockTower(), 1040, 590, 0.8);
    place.paint(fill(box({0, 580, 2560, 500}), tint(water, 0.5)) + fill(box({0, 574, 2560, 30}), tint(green, 0.45)));
    place.strew({stroke(svg("M-50 0 q25 14 50 0 q25 14 50 0"), white, 6)}, {0, 630, 2560, 220}, 26);
    const Art quay = fill(box({halfSpan, deck, 900, 420}), tint(wood, 0.35)) +
                     repeated(repeated(fill(box({halfSpan + 30, deck + 70, 90, 40}, 10), tint(wood, 0.1)), 6, {150, 0}),
                              3, {60, 75}) +
                     fill(box({halfSpan, deck, 900, 36}, 10), green) + scenery::lampPost().at(900, deck + 6);
    // The backdrop counts from its corner and the stage from its middle, so stage (0, 0) is
    // backdrop (1280, 540). The quay is mirrored while still in stage coordinates; shifting it
    // first would mirror it about the wrong line.
    place.paint(withMirrorImage(quay).at(1280, 540));
    return place.finish();
}

cast::Stance curtsy(double t)
{
    // Half a sine wave: the dip rises from 0 to 1 and returns to 0 within a cycle, never going
    // below the upright pose.
    const double dip = std::sin(pi * t);
    return {.leftArm = 60 + 40 * dip,
            .rightArm = 60 + 40 * dip,
            .eyes = cast::Eyes::Happy,
            .lean = -8 * dip,
            .squash = 0.16 * dip};
}

/// The builder on one bank and the lady on the other, who curtsies when she is named.
void addOnlookers(Scene& scene, const Cue& builders, Act ladys)
{
    scene.prop(waves(water, 140)).at(0, waterLine);
    scene.soundingArea("16_Plop1", box({-1280, waterLine, 2560, 110}));
    scene.runner({"duck", "2_Duck"}, Clip::looping(picture("duck", 120), 24, moves::wobble(6)), {700, 385});
    const cast::Costume overalls{.hat = cast::cap(yellow), .rightHand = picture("hammer", 130).at(20, -30)};
    scene.monster(builder, {builders, {scene.at(3), Act::PointRight}}, overalls).at(-565, deck + 14).scaled(0.78);
    scene.monster(lady, {{1, ladys}, {scene.at(3), curtsy, 40}}, {.hat = cast::crown()})
        .at(540, deck + 14)
        .scaled(0.72);
    scene.prop(widgets::sparkles(190)).at(540, -40).from(scene.at(3));
}

cast::Stance hammering(double t)
{
    return {.rightArm = 100 + 40 * std::sin(2 * pi * t),
            .gaze = {0.8, 0.4},
            .turn = 0.7,
            .lean = 4 - 4 * std::sin(2 * pi * t)};
}

/// Adds the parts where they were drawn, each with its origin in its middle, and hands each its note.
void eachPart(Scene& scene, const std::vector<Art>& parts, const std::function<void(Placement&, int, int)>& animate)
{
    const std::vector<int> notes = scene.notesOf(0, 2);
    // Spreads the parts evenly over the notes, leaving some at both ends. With 12 parts and 26
    // notes, the first takes note 2 and the last note 24. Dividing by one more than the number of
    // parts keeps the index below the number of notes, provided there is at least one.
    for (std::size_t i = 0; i < parts.size(); ++i)
        animate(scene.prop(parts[i].centred()).at(parts[i].bounds().centre()), int(i),
                notes[(i + 1) * notes.size() / (parts.size() + 1)]);
}

void fallDown(Scene& scene)
{
    std::vector<Art> blocks = stoneBlocks(Color::rgb(0xE8A08A));
    std::vector<int> falls = scene.whenSung("down");
    eachPart(scene, blocks, [&](Placement& block, int index, int) {
        // From the middle outwards, and the top row before the bottom one.
        const int fromMiddle = std::abs(2 * (index % 6) - 5) / 2;
        // The distance from the middle is 2, 1, 0, 0, 1, 2 across the columns, and the lower row
        // adds 1, so the index runs from 0 to 3 and the word must be sung at least four times in
        // the scene. Starting 8 frames early puts the word halfway through the 16-frame fall.
        const int fall = falls[std::size_t(fromMiddle + (index < 6))] - 8;
        // About one tremble for every 8 frames, with a phase that differs between neighbours. The
        // empty key brings the block back to rest, so the fall starts from its proper place.
        block.move(1, fall, moves::wobble(2, fall / 8, index * 0.3)).key(fall, {});
        block.key(fall + 16, {.y = 420, .rotation = index % 2 == 0 ? 70.0 : -70.0}, Ease::QuadIn);
        scene.prop(widgets::splash(water, 150)).at(-350 + 140 * (index % 6), waterLine).during(fall + 11, fall + 24);
    });
    addOnlookers(scene, {1, Act::Surprised}, Act::PointLeft);
}

void buildUp(Scene& scene, const std::vector<Art>& parts)
{
    eachPart(scene, parts, [](Placement& part, int, int note) {
        // Each part drops for 12 frames and lands on its note. Frames start at 1, so a part with
        // an early note gets a shorter drop.
        const int start = std::max(1, note - 12);
        part.from(start)
            .move(start, note, moves::slide({0, -800}, {}, Ease::QuadIn))
            .move(note, note + 6, moves::swell(0.1));
    });
    addOnlookers(scene, {1, hammering, 11}, Act::Clap);
}

void washAway(Scene& scene)
{
    const int start = scene.at(0, 4), end = scene.endOf(2);
    const Art foam = fill(discs({{{40, -250}, 44}, {{96, -238}, 38}, {{132, -200}, 30}, {{-16, -244}, 34}}), white);
    const Art wave = fill(svg("M-280 30 C-160 0 -130 -260 40 -260 Q130 -260 130 -190 C30 -210 30 -20 220 30z"), blue) +
                     foam + face().scaled(0.7).at(-28, -120);
    eachPart(scene, timbers(), [&](Placement& part, int index, int) {
        // Post and plank of a column share a hit time, and columns go from left to right. Over a
        // sweep of 140 frames the hits come at 0, 20, 40, 60, 80 and 100. The wave's linear run
        // from x -440 to 420 fits this: at the fourth hit it is near -71, with its crest just
        // short of the post at 70.
        const int hit = start + (end - start) * (index % 6) / 7;
        part.key(hit, {})
            .key(hit + 16, {.x = 50, .y = index < 6 ? 110.0 : 205.0, .rotation = index < 6 ? 80.0 : 190.0},
                 Ease::QuadIn)
            .key(hit + 70, {.x = 260, .y = index < 6 ? 260.0 : 280.0, .rotation = index < 6 ? 100.0 : 170.0});
    });
    scene.actor({"wave", "16_Plop1"}, Clip::looping(wave, 22, moves::breathe(0.06)))
        .at(-440, waterLine)
        .key(1, {.y = 320})
        .key(start, {})
        .key(end, {.x = 860}, Ease::Linear)
        .key(end + 20, {.x = 900, .y = 420});
    addOnlookers(scene, {1, Act::Surprised}, Act::PointLeft);
}

void stage(Show& show)
{
    fallDown(show.scene(linesPerVerse, london(0)));
    buildUp(show.scene(linesPerVerse, london(1)), timbers());
    washAway(show.scene(linesPerVerse, london(2)));

    Scene& last = show.scene(linesPerVerse, london(0));
    // The bus is added before the stones, so the bridge is painted over the bottom of its wheels.
    last.actor({"bus", "14_BusHorn1"}, Clip::looping(doubleDecker(), 10, moves::breathe(0.012)))
        .at(0, deck + 2)
        .move(last.at(2, 3), last.endOf(3), moves::slide({-wings, 0}, {}, Ease::QuadOut));
    buildUp(last, stoneBlocks(stone));
    last.confetti(3);
}

const Rhyme rhyme{"bridge_monsrhymes", {ribbons::rose, emblem, "14_BusHorn1", stage}};

} // namespace
} // namespace studio::songs
