/*
 * Draws the spider song and stages it, once through for each of two climbers. A verse takes three
 * scenes from the show, in which the spider climbs the spout, is washed out and climbs again. The
 * scenes pass no position on to each other, so each has to place the spider where the one before
 * left it, working from the same fixed points. Cues such as the fall and the sunshine are looked
 * up by line and note of the score.
 */
#include "studio/kit/scenery/Scene.h"
#include "studio/kit/things/Eyes.h"
#include "studio/songs/Props.h"
#include "studio/songs/Show.h"

namespace studio::songs {
namespace {

using namespace palette;
using cast::Act;

/// The spout runs down the corner of the house, and turns out to the left.
constexpr double spoutX = 150;
// Measured from the middle of the stage, with y growing downwards. The pipe in yard() is drawn to
// match, at x 150 from a house whose origin lies at (1280, 540) of the backdrop, so pipe and
// points have to move together.
constexpr Point spoutTop{spoutX, -250}, spoutFoot{spoutX, 270}, puddle{-120, 400};

struct Climber {
    Color color;
    double size;
    bool hairy;
    std::string sound;
    cast::Member watcher;
};

Art legs(Color color, int pair)
{
    const Path leg = pair == 0 ? svg("M50 -30 Q110 -110 140 -50 M60 20 Q140 -10 150 60")
                               : svg("M60 -6 Q140 -64 160 4 M46 44 Q104 36 108 104");
    return withMirrorImage(stroke(leg, shade(color, 0.35), 15));
}

Art body(Color color, bool hairy)
{
    // A ring of 18 spikes behind the body. The dips between them, 80 from the centre, lie inside
    // the ellipse, so only the tips show.
    const Art hair = hairy ? fill(star({}, 108, 80, 18, 5), shade(color, 0.15)) : Art();
    const Art eye = things::openEye(27).at(31, -14);
    return hair + fill(ellipse({}, 88, 82), color) + face().at(0, 8) + withMirrorImage(eye);
}

Art emblem()
{
    return picture("spider-web", 420).tinted(blue, 0.5) +
           (legs(purple, 0) + legs(purple, 1) + body(purple, false)).at(0, 30);
}

Placement& addSpider(Scene& scene, const Climber& climber)
{
    Clip spider(12);
    // Dividing by 2.0 gives phases of 0 and 0.5, so the two sets of legs swing in opposition;
    // whole-number division would give 0 for both.
    for (const int pair : {0, 1})
        spider.add(legs(climber.color, pair)).scaled(climber.size).loop(moves::wobble(8, 1, pair / 2.0));
    spider.add(body(climber.color, climber.hairy)).scaled(climber.size).loop(moves::bob(3));
    return scene.actor({"spider", climber.sound}, spider);
}

Art window(Color wall)
{
    return fill(box({-130, -120, 260, 240}, 22), white) + fill(box({-112, -102, 224, 204}, 12), tint(blue, 0.55)) +
           withMirrorImage(fill(box({134, -120, 50, 240}, 12), wall)) + withMirrorImage(scenery::tulip().at(105, 110)) +
           fill(box({-150, 100, 300, 48}, 14), brown);
}

Art umbrella()
{
    const Path canopy = svg("M-210 -250 C-190 -430 190 -430 210 -250 q-52 -40 -105 0 q-52 -40 -105 0 q-52 -40 -105 0 "
                            "q-52 -40 -105 0z");
    return (stroke(svg("M0 -400 V20 q0 30 30 24"), brown, 14) + fill(canopy, red) +
            fill(ellipse({0, -240}, 105, 150), yellow).clippedTo(canopy))
        .rotated(-24);
}

Clip yard(Color wall, bool raining)
{
    constexpr Color zinc = Color::rgb(0xB9C4DC);
    scenery::Scene place(0);
    // Rain changes only the sky, so the house stays put from one scene to the next.
    raining ? place.wash(Color::rgb(0x93A5C8), Color::rgb(0xD5DFEE))
            : place.wash(Color::rgb(0x7CC4FC), Color::rgb(0xDDF2FF));
    place.paint(scenery::cloud().scaled(0.7).at(260, 220));
    place.grassland();
    place.put(scenery::fence(1500, white), 720, 830);
    place.stand(scenery::tree(), 330, 860, 1.2);

    const Path pipe = svg("M150 -370 V290 Q150 336 100 344 L60 350");
    Art house = fill(box({100, -400, 1200, 780}), tint(wall, 0.55)) +
                repeated(fill(box({100, -300, 1200, 6}), tint(wall, 0.35)), 8, {0, 90}) +
                fill(polygon({{20, -390}, {190, -560}, {1300, -560}, {1300, -390}}), red) + window(wall).at(520, -70) +
                scenery::bush().at(900, 400) + stroke(pipe, shade(zinc, 0.15), 84) + stroke(pipe, zinc, 68) +
                stroke(svg("M132 -340 V270"), tint(zinc), 10) +
                repeated(fill(box({100, -210, 100, 24}, 10), shade(zinc, 0.25)), 3, {0, 200}) +
                fill(ellipse({38, 353}, 18, 36), shade(zinc, 0.6)) +
                fill(box({0, -404, 1320, 52}, 24), shade(zinc, 0.1));
    place.paint(house.at(1280, 540));
    place.strew({scenery::flower(white), scenery::tulip()}, scenery::foreground, 14);
    return place.finish();
}

cast::Stance watching(double t)
{
    return {.rightArm = 118 + 10 * std::sin(4 * pi * t),
            .gaze = {0.9, -0.6},
            .turn = 0.8,
            .lean = 2 * std::sin(2 * pi * t)};
}

/// A step up on each note of these lines.
void climb(Placement& spider, const std::vector<int>& steps)
{
    // The slides add up to the whole spout, however many notes there are. It is 520 tall, so the
    // 13 notes of a verse's first two lines give steps of 40.
    const double rise = (spoutTop.y - spoutFoot.y) / double(steps.size());
    for (const int step : steps)
        spider.move(step, step + 6, moves::slide({}, {0, rise}));
}

void climbUp(Scene& scene, const Climber& climber)
{
    scene.tumbler({"butterfly", "11_SfxWindChime8"}, picture("butterfly", 140), {1}).at(-300, -250);
    scene.monster(climber.watcher, {{1, watching, 48}}).at(-420, floorLevel);
    scene.wanderer({"snail", "17_WhistleShort1", 110}, picture("snail", 130), 70).at(520, 430);
    climb(addSpider(scene, climber).at(spoutFoot), scene.notes());
}

Clip rain()
{
    constexpr int columns = 13;
    const Piece drop = fill(svg("M0 -26 Q20 4 14 12 Q0 28 -14 12 Q-20 4 0 -26z"), blue);
    const Move fall = moves::slide({}, {0, 740}, Ease::Linear);
    Clip clip(24);
    // Two drops share each column, and the columns run from -600 to 240. A phase step of 0.382
    // scatters neighbouring drops. The second drop in a column is 13 × 0.382 + 0.5 = 5.466 cycles
    // from the first, which keeps them nearly half a fall apart.
    for (int i = 0; i < 2 * columns; ++i)
        clip.add(drop)
            .at(-600 + 70 * (i % columns), -330)
            .loop(moves::recurring(fall, 1, 0.382 * i + 0.5 * (i / columns)));
    return clip;
}

Art puddleArt()
{
    return fill(ellipse({}, 230, 38), tint(blue, 0.25)) + stroke(svg("M-140 0 H-70 M60 10 H130"), white, 7);
}

void washOut(Scene& scene, const Climber& climber)
{
    const int wash = scene.at(1), out = scene.at(1, -1);
    scene.prop(puddleArt(), wash, scene.frames()).at(puddle);
    scene.prop(rain());
    const Art cloud = scenery::cloud(Color::rgb(0xE3E7F5)).scaled(1.7) + face().at(0, 10);
    for (const double x : {-400, 30})
        scene
            .actor({"cloud" + std::to_string(int(x)), "16_Shower1"},
                   Clip::looping(cloud, 48, moves::bob(8, 1, x / 700)))
            .at(x, -390)
            .move(1, 12, moves::slide({0, -200}, {}, Ease::BackOut));
    // Keeps the sway of watching() but holds the arm still, because it carries the umbrella.
    const auto sheltering = [](double t) {
        cast::Stance stance = watching(t);
        stance.rightArm = 130;
        return stance;
    };
    scene.monster(climber.watcher, {{1, sheltering, 48}}, {.rightHand = umbrella()}).at(-500, floorLevel).scaled(0.9);
    // The keys below are offsets from the top of the spout. For the spider of size 0.75 this gives
    // x = -120 - 150 = -270 and y = 400 - 60 + 250 = 590. The rotation ends on a full turn, so the
    // spider lands upright.
    const Point landing{puddle.x - spoutX, puddle.y - 80 * climber.size - spoutTop.y};
    addSpider(scene, climber)
        .at(spoutTop)
        .key(wash, {})
        .key(out - 12, {.y = spoutFoot.y - spoutTop.y, .rotation = -200}, Ease::QuadIn)
        .key(out, {.x = landing.x, .y = landing.y, .rotation = -360}, Ease::QuadOut);
    scene.prop(widgets::splash(blue, 130)).at(20, 360).from(wash);
    scene.prop(widgets::splash(blue, 240)).at(puddle).during(out, out + 13);
    scene.animal({"duck", "2_Duck"}, picture("duck", 170), scene.notes()).at(520, 420);
}

void climbAgain(Scene& scene, const Climber& climber)
{
    const int again = scene.at(2), top = scene.endOf(3);
    scene.prop(puddleArt()).at(puddle).key(scene.at(1), {}).key(scene.endOf(1), {.scale = 0});
    scene
        .prop(scenery::rainbow().scaled(0.75) + withMirrorImage(scenery::cloud().scaled(0.7).at(240, -10)), scene.at(1),
              scene.frames())
        .at(-290, 130);
    scene.actor({"sun", "9_LaughMan1"}, Clip::looping(picture("sun-with-face", 300), 48, moves::wobble(8)))
        .at(-330, -320)
        .move(1, scene.at(0, 3), moves::popIn());
    // Added after the sun, and so in front of it. The cloud draws aside during the first line,
    // while the sun grows to full size by the word "sun".
    scene.prop(scenery::cloud(Color::rgb(0xE3E7F5)).scaled(1.7))
        .at(-330, -320)
        .move(1, scene.endOf(0), moves::slide({}, {-wings, 0}, Ease::QuadIn));
    scene.monster(climber.watcher, {{1, Act::Wave}, {again, watching, 48}, {top - 12, Act::Cheer}})
        .at(-500, floorLevel)
        .scaled(0.9);
    Placement& spider = addSpider(scene, climber).at(spoutFoot);
    // Starts at the spot where washOut() dropped the spider. The 130 is the puddle's y less that
    // of the spout's foot, 400 - 270, and must follow either of them. The hop ends at no offset,
    // just as the climb begins.
    spider.move(scene.at(1, 2), again, moves::hop({puddle.x - spoutX, 130 - 80 * climber.size}, {}, 50, 3));
    climb(spider, scene.notesOf(2, 3));
    scene.prop(widgets::sparkles(220)).at(spoutTop).from(top - 12);
}

Scene& withCat(Scene& scene)
{
    // The cat stands on the flower box: the window is at (520, -70) and the top of its box is 100
    // below that.
    scene.actor({"cat", "2_Cat"}, Clip::looping(picture("cat-face", 130).standing(), 72, moves::wobble(5))).at(520, 30);
    return scene;
}

void stage(Show& show)
{
    for (const auto& [climber, wall] : {std::pair{Climber{purple, 0.75, false, "9_LaughCartoon3", cast::Sunny}, yellow},
                                        {{orange, 1.25, true, "9_LaughMan10", cast::Berry}, teal}}) {
        // The dry yard serves both the first and the last scene. Two, two and four lines make
        // eight to a verse and sixteen in all, as many as spider() writes; Show::finish() throws
        // if a line is left without a scene.
        const Piece fine = yard(wall, false);
        climbUp(withCat(show.scene(2, fine)), climber);
        washOut(withCat(show.scene(2, yard(wall, true))), climber);
        climbAgain(withCat(show.scene(4, fine)), climber);
    }
}

// The key has to be the one that spider() gives its score.
const Rhyme rhyme{"spider_monsrhymes", {ribbons::violet, emblem, "9_LaughCartoon3", stage}};

} // namespace
} // namespace studio::songs
