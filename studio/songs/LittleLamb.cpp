/*
 * Stages a song about a girl and the lamb that follows her, in four scenes of four lines: a
 * meeting, a walk, a visit to school and a classroom party. The lamb is drawn once, facing right
 * and standing near its origin, and each scene flips, scales or dresses that drawing. Girl and
 * lamb move on separate placements, and their keys are worked out from the same line boundaries to
 * keep them together. The bow and the teacher's hat are costumes made by functions, so a scene can
 * extend or reuse them.
 */
#include "studio/kit/art/Arrange.h"
#include "studio/songs/Props.h"
#include "studio/songs/Show.h"

namespace studio::songs {
namespace {

using namespace palette;
using cast::Act;

constexpr int linesPerVerse = 4;
constexpr cast::Member mary = cast::Rosie;
const Role lambRole{"lamb", "2_Sheep"};

/// Faces right.
Art lamb()
{
    constexpr Color skin = Color::rgb(0xFFD9BE), woolShade = Color::rgb(0xD9D6EE);
    // Outlines a whole cluster of tufts at once, so no rim shows where the tufts overlap inside
    // the fleece.
    const auto wool = [&](const Art& tufts) { return rimmed(tufts, 5, woolShade); };
    const Art legs = stroke(svg("M-72 -70 V-14 M-30 -70 V-14 M36 -70 V-14 M76 -70 V-14"), shade(skin, 0.5), 26);
    const Art fleece =
        (rosette(fill(circle({0, -68}, 36), white), 10) + fill(circle({}, 72), white)).scaled(1.25, 0.85);
    const Art ear = (fill(ellipse({}, 36, 18), skin) + fill(ellipse({4, 0}, 22, 9), tint(pink, 0.3))).rotated(22);
    const Art head = withMirrorImage(ear.at(74, -4)) + fill(ellipse({}, 62, 60), skin) + face().scaled(0.68).at(0, 8) +
                     wool(fill(discs({{{-32, -48}, 23}, {{0, -58}, 28}, {{32, -48}, 23}}), white));
    // The legs come first so that the fleece covers their tops, and the head comes last to lie
    // over both. The head is centred on (92, -192); laughAndPlay places a hat by that point, so
    // move them together.
    return legs + wool(fleece + fill(circle({-136, -26}, 22), white)).at(0, -130) +
           fill(circle({92, -122}, 15), yellow) + head.at(92, -192);
}

cast::Costume marysBow()
{
    const Art loop = fill(polygon({{0, -14}, {66, -54}, {66, 20}}, 14), blue);
    return {.hat = withMirrorImage(loop) + fill(circle({0, -14}, 17), shade(blue))};
}

Art emblem()
{
    return scenery::flower(pink).scaled(1.3).at(-160, 0) + lamb() + scenery::tulip().scaled(1.2).at(170, 0);
}

void showLamb(Scene& scene)
{
    const int snow = scene.at(3);
    scene.tumbler({"bee", "2_Bee"}, picture("honeybee", 130), {1, 2}).at(-520, -170);
    scene.monster(mary, {{1, Act::Wave}, {scene.at(0, 4), Act::PointRight}, {scene.at(2), Act::Sway}}, marysBow())
        .at(-280, floorLevel)
        .scaled(1.2);
    // Flipped to face left, towards the girl at x -280, because the drawing itself faces right.
    scene.animal(lambRole, lamb().flipped().scaled(1.35), scene.notesOf(1, 2))
        .at(240, floorLevel)
        .move(1, scene.endOf(0), moves::hop({700, 0}, {}, 80, 5));
    // Six flakes on an arc above the lamb, at 212, 237 and so on up to 337 degrees; angles between
    // 180 and 360 lie above the centre, as y grows downwards. Each appears 4 frames after the one
    // before, while the sinking motion is timed alike for all.
    for (int i = 0; i < 6; ++i)
        scene
            .prop(Clip::looping(picture("snowflake", 110).tinted(white, 1), 96, moves::spin()), snow + 4 * i,
                  scene.frames())
            .at(polar({240, 120}, 370, 212 + 25 * i))
            .move(snow, scene.frames(), moves::slide({0, -60}, {0, 70}, Ease::Linear));
}

/// Right, left and right again, a line for each way, with the lamb at her heels.
void goEverywhere(Scene& scene)
{
    const int firstTurn = scene.at(1), secondTurn = scene.at(2), end = scene.endOf(3);
    // Walks right, left and right again by setting keys. At each end the walker takes 4 frames to
    // turn round, by changing scaleX between 1 and -1. The lag delays both turns but not the last
    // arrival, so walkers with different lags finish together. The last two lines must be longer
    // than lag + 4 frames (26 for the lamb), or the keys would run out of order.
    const auto stroll = [&](Placement& walker, double left, double right, int lag) {
        walker.key(1, {.x = left})
            .key(firstTurn + lag, {.x = right}, Ease::SineInOut)
            .key(firstTurn + lag + 4, {.x = right, .scaleX = -1})
            .key(secondTurn + lag, {.x = left, .scaleX = -1}, Ease::SineInOut)
            .key(secondTurn + lag + 4, {.x = left})
            .key(end, {.x = right}, Ease::SineInOut);
    };
    scene.runner({"bird", "2_Bird"}, Clip::looping(picture("dove", 150), 20, moves::bob(14)), {700, -300});
    stroll(scene.monster(mary, {{1, Act::Walk}}, marysBow()), -200, 480, 0);
    stroll(scene.animal(lambRole, lamb(), scene.notes()).at(0, floorLevel + 36), -520, 130, 22);
}

Art school()
{
    const Art pane = fill(box({-45, -50, 90, 100}, 14), white) + fill(box({-35, -40, 70, 80}, 8), tint(blue, 0.4));
    return fill(box({-330, -330, 660, 330}, 12), tint(yellow, 0.45)) +
           fill(polygon({{-370, -320}, {-300, -430}, {300, -430}, {370, -320}}, 16), red) +
           fill(box({-110, -520, 220, 520}, 12), tint(orange, 0.45)) +
           fill(polygon({{-150, -505}, {0, -630}, {150, -505}}, 16), red) + fill(circle({0, -420}, 62), white) +
           picture("bell", 84).at(0, -420) + fill(box({-140, -330, 280, 80}, 24), purple) +
           lettering("SCHOOL", 58, white).at(0, -290) + withMirrorImage(pane.at(220, -160)) +
           fill(svg("M-70 0 V-140 C-70 -230 70 -230 70 -140 V0z"), brown) + fill(circle({40, -90}, 9), yellow);
}

cast::Stance scolding(double t)
{
    const double shake = std::sin(2 * pi * t);
    return {.leftArm = 135 + 14 * shake, .mouth = cast::Mouth::Frown, .gaze = {-0.8, 0.4}, .turn = 0.8 * shake};
}

cast::Costume teachersHat()
{
    return {.hat = picture("graduation-cap", 200).standing().at(0, 30)};
}

void followToSchool(Scene& scene)
{
    const int arrival = scene.endOf(2), rule = scene.at(3);
    scene.prop(school()).at(250, 280);
    // Covers x 100 to 400 and y -350 to -50, the part of the tower around the bell, which the
    // school's position puts at (250, -140). If the school moves, this box must move too.
    scene.soundingArea("8_TowerBell1", box({100, -350, 300, 300}));
    scene.monster(cast::Berry, {{1, Act::Wave}, {arrival - 30, Act::Surprised}, {rule, scolding, 16}}, teachersHat())
        .at(540, floorLevel)
        .scaled(0.85);
    // A local costume, so the backpack is added for this scene alone.
    cast::Costume pupil = marysBow();
    pupil.leftHand = picture("backpack", 130).at(0, 30);
    // Girl and lamb slide over the same frames at an even pace. Their distance grows only from 340
    // to 370, so the lamb seems to follow her steps.
    scene.monster(mary, {{1, Act::Walk}, {arrival, Act::Idle}}, pupil)
        .scaled(0.9)
        .move(1, arrival, moves::slide({-420, 0}, {-30, 0}, Ease::Linear));
    scene.animal(lambRole, lamb(), scene.notesOf(0, 2))
        .move(1, arrival, moves::slide({-760, 20}, {-400, 20}, Ease::Linear));
    // The bar runs corner to corner between -58 and 58, a reach of about 82 from the centre, which
    // keeps its ends within the ring of radius 84.
    const Art noLambs = fill(circle({}, 84), tint(blue, 0.2)) + lamb().centred().scaled(0.42) +
                        stroke(circle({}, 84).append(svg("M-58 -58 L58 58")), red, 14);
    // The negative x scale mirrors the bubble along with the sign inside it, which does no harm
    // because the sign has no lettering.
    scene.prop(thinking(noLambs), rule, scene.frames()).at(470, -40).scaled(-1.25, 1.25);
}

void laughAndPlay(Scene& scene)
{
    scene.monster(cast::Sunny, {{1, Act::Cheer}, {scene.at(2), Act::Clap}}).at(-570, 340).scaled(0.7);
    scene.monster(cast::Pickle, {{1, Act::Clap}, {scene.at(2), Act::Jump}}).at(570, 340).scaled(0.7);
    scene.monster(mary, {{1, Act::Sway}}, marysBow()).at(-320, 420).scaled(0.85);
    scene.monster(cast::Cherry, {{1, Act::Jump}, {scene.at(2), Act::Cheer}}).at(330, 420).scaled(0.72);
    // The hat sits 70 above the centre of the lamb's head.
    scene.animal(lambRole, lamb() + teachersHat().hat.scaled(0.7).at(92, -262), scene.notes()).at(0, 420).scaled(1.1);
    // The counter sends the first laugh to the left, the second to the right, and so on.
    for (int i = 0; const int laugh : scene.whenSung("laugh"))
        scene.prop(saying("Ha ha!"), laugh, laugh + 36).at(i++ % 2 == 0 ? -520 : 520, 10);
    scene.confetti(3);
}

void stage(Show& show)
{
    showLamb(show.scene(linesPerVerse, scenery::meadow()));
    goEverywhere(show.scene(linesPerVerse, scenery::park()));
    followToSchool(show.scene(linesPerVerse, scenery::meadow(1)));
    laughAndPlay(show.scene(linesPerVerse, scenery::classroom()));
}

const Rhyme rhyme{"lamb_monsrhymes", {ribbons::rose, emblem, "2_Sheep", stage}};

} // namespace
} // namespace studio::songs
