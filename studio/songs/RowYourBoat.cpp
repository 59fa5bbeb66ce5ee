/*
 * Stages a rowing song as four scenes of four lines each: the merry verse, a crocodile, a lion,
 * and the merry verse again by night. stage asks the show for each scene in turn, with a river as
 * its backdrop, and passes it to the function that fills it. Pieces are added from back to front,
 * so the boat goes in before the water that covers the foot of its hull. Most moves take their
 * frames from sung syllables and so follow the music.
 */
#include "studio/kit/scenery/Scene.h"
#include "studio/songs/Props.h"
#include "studio/songs/Show.h"

namespace studio::songs {
namespace {

using namespace palette;
using cast::Act;

constexpr int linesPerVerse = 4;
constexpr cast::Member rower = cast::Plum;
/// One stroke to the bar.
constexpr int strokeFrames = 34;
constexpr double waterLine = 330;
constexpr Color dayWater = Color::rgb(0x62C0F5), nightWater = Color::rgb(0x4F7FD0);

Art hull()
{
    const Path side = svg("M-270 -120 H290 Q250 30 130 40 H-170 Q-250 20 -270 -120z");
    return fill(side, red) + fill(box({-300, -62, 600, 22}), white).clippedTo(side) +
           fill(box({-290, -136, 600, 32}, 16), wood);
}

Art oar()
{
    return stroke(svg("M0 -70 V130"), brown, 16) + fill(box({-27, 100, 54, 110}, 26), yellow) +
           fill(circle({}, 13), ink);
}

Art emblem()
{
    const Art water = fill(box({-310, 0, 640, 70}, 35), dayWater);
    return cast::portrait(rower, {.rightArm = 130, .mouth = cast::Mouth::Grin}).at(0, -50) + hull() + water +
           oar().scaled(0.8).rotated(35).at(-40, -110);
}

cast::Stance rowing(double t)
{
    // The sine is 0 at both ends of t, so the stroke loops without a jerk. At t = 0.25 the arms
    // are at -8 and -52 and the lean is -9; at t = 0.75 the arms have changed places.
    const double pull = std::sin(2 * pi * t);
    return {.leftArm = -30 + 22 * pull,
            .rightArm = -30 - 22 * pull,
            .armsInFront = true,
            .gaze = {0.6, 0},
            .turn = 0.6,
            .lean = -9 * pull};
}

Clip river(int variant, const Art& plant, bool night = false)
{
    scenery::Scene place(variant);
    night ? place.starlight() : place.daylight();
    place.land(night ? Color::rgb(0x6479BE) : Color::rgb(0xB8ECC4), 560, 60);
    for (const double x : {260, 980, 1500, 2300})
        place.putFarAway(plant, x, 640, 0.45);
    place.land(night ? Color::rgb(0x48ABA2) : Color::rgb(0x86DF92), 660, 16);
    for (const double x : {130, 620, 2050, 2440})
        place.stand(plant, x, 700, 0.9);
    place.strew({scenery::flower(white), scenery::bush().scaled(0.5), scenery::tulip()}, {0, 700, 2560, 20}, 14);
    place.land(tint(night ? nightWater : dayWater, 0.3), 745, 8);
    return place.finish();
}

/// The boat drifts between two places while the first three lines are sung.
void addBoat(Scene& scene, std::vector<Cue> cues, double from, double to, const cast::Costume& costume = {})
{
    // Rowing holds from frame 1, where stanceAt takes it without a blend, so the callers' cues
    // must start later and be in order. Its period is that of the oar's loop below, which keeps
    // arms and oar in time.
    cues.insert(cues.begin(), {1, rowing, strokeFrames});
    Clip boat;
    boat.add(scene.performance(rower, cues, costume)).at(0, -55);
    boat.add(hull());
    boat.add(Clip::looping(oar(), strokeFrames, moves::wobble(32))).at(0, -112);
    scene.actor({"boat", "9_LaughBoy1"}, Clip::looping(boat, 2 * strokeFrames, moves::wobble(2.5)))
        .at(0, waterLine)
        .move(1, scene.endOf(2), moves::slide({from, 0}, {to, 0}, Ease::SineOut));
}

void addWater(Scene& scene, Color water = dayWater)
{
    scene.prop(waves(water, 160, -1)).at(0, waterLine);
    scene.soundingArea("16_Plop1", box({-1280, waterLine + 50, 2560, 90}));
    const Art fish = recolouredTwin(picture("fish", 110), orange);
    scene.runner({"fish", "10_BubblePop1"}, Clip::looping(fish, 24, moves::wobble(8)), {600, 408});
}

/// Four fish leap, one for each "merrily", and then the rower dozes off.
void rowMerrily(Scene& scene, Color water, const cast::Costume& costume)
{
    const int dream = scene.at(3);
    scene.actor({"swan", "2_Goose"}, Clip::looping(picture("swan", 180).standing(), 48, moves::wobble(3)))
        .at(560, 290)
        .loop(moves::drift(40));
    addBoat(scene, {{scene.at(2), Act::Sway}, {dream, Act::Sleep}}, -520, -20, costume);
    // Every third syllable of the third line starts a leap, so that line needs at least ten
    // syllables, or Scene::at throws.
    for (int i = 0; i < 4; ++i) {
        const int start = scene.at(2, 3 * i);
        const Art fish = recolouredTwin(picture("fish", 150), nth(2 * i)).flipped();
        // The fish starts at y 420, behind the water that is added later, and is 325 higher
        // halfway, at 95. It comes down 260 further right, turning from -70 to 70 on the way.
        scene.prop(fish).at(-640 + 330 * i, 420).during(start, start + 24).move(start, start + 24, [](double t) {
            return Pose{.x = 260 * t, .y = -1300 * t * (1 - t), .rotation = 140 * t - 70};
        });
    }
    addWater(scene, water);
    scene.prop(thinking(scenery::rainbow()), dream + 8, scene.frames()).at(120, -90).scaled(1.2);
}

/// Faces left, and snaps on each of these frames.
Clip crocodile(const Scene& scene, const std::vector<int>& snaps)
{
    constexpr Color hide = Color::rgb(0x4FC46A);
    const Art tooth = fill(polygon({{-13, 0}, {13, 0}, {0, 28}}, 4), white);
    Clip clip = scene.timeline();
    clip.add(repeated(fill(polygon({{60, -90}, {100, -150}, {140, -90}}, 10), shade(hide)), 4, {62, 16}) +
             fill(svg("M-40 30 V-90 C60 -150 260 -90 400 30z"), hide) +
             repeated(tooth.scaled(1, -1).at(-190, -34), 4, {42, 0}) +
             fill(box({-230, -38, 260, 62}, 28), tint(hide, 0.3)));
    const Art jaw = repeated(tooth.at(-210, -2), 4, {42, 0}) + fill(box({-250, -62, 300, 64}, 30), hide) +
                    fill(discs({{{-212, -62}, 22}, {{-30, -80}, 42}, {{34, -78}, 42}}), hide) +
                    fill(discs({{{-30, -84}, 28}, {{34, -82}, 28}}), white) +
                    fill(discs({{{-214, -66}, 7}, {{-39, -82}, 13}, {{25, -80}, 13}}), ink) +
                    fill(ellipse({14, -22}, 20, 12), tint(pink, 0.1));
    // The sine opens the jaw by 24 at half time and brings it back to 0 after 14 frames, as onEach
    // needs. Notes that come less than 12 frames after a snap began are passed over.
    onEach(
        clip.add(jaw).at(10, -46).rotated(5), snaps, [](double t) { return Pose{.rotation = 24 * std::sin(pi * t)}; },
        14);
    return clip;
}

void meetCrocodile(Scene& scene)
{
    const int scream = scene.at(3, -1);
    scene.tumbler({"parrot", "2_Parrot"}, picture("parrot", 190), {1, 3}).at(330, -200);
    // With a start 4 frames early, the blend of 6 frames is two thirds done when the scream is
    // sung.
    addBoat(scene, {{scene.at(2, 4), Act::PointRight}, {scream - 4, Act::Surprised}}, -640, -300);
    // The keys are offsets from this place: the crocodile approaches 85 deeper in the water and is
    // up by the fifth syllable of the third line. It goes in between boat and water, so it covers
    // the one and is covered by the other.
    scene.actor({"crocodile", "5_Chew3"}, crocodile(scene, scene.notesOf(2, 3)))
        .at(330, waterLine)
        .key(scene.at(1), {.x = 260, .y = 85})
        .key(scene.at(2), {.x = 60, .y = 85})
        .key(scene.at(2, 4), {}, Ease::BackOut);
    addWater(scene);
    scene.prop(saying("Eek!"), scream, scene.frames()).at(-200, -170).scaled(1.3);
}

Art lion()
{
    constexpr Color fur = Color::rgb(0xFFB846);
    const Art paw = fill(box({10, -130, 54, 130}, 26), tint(fur, 0.2)) + fill(ellipse({100, -22}, 44, 22), fur);
    const Art head = rosette(fill(circle({0, -112}, 46), Color::rgb(0xD9772F)), 11) +
                     withMirrorImage(fill(circle({72, -78}, 28), fur) + fill(circle({72, -78}, 14), pink)) +
                     fill(circle({}, 102), fur) + fill(ellipse({0, 38}, 48, 38), cream) + face().at(0, 10) +
                     fill(polygon({{-18, 4}, {18, 4}, {0, 24}}, 6), brown);
    return stroke(svg("M80 -40 Q190 -40 170 -150"), fur, 20) + fill(circle({168, -160}, 26), Color::rgb(0xD9772F)) +
           fill(svg("M-110 -10 C-120 -260 120 -260 110 -10z"), fur) + withMirrorImage(paw) + head.at(0, -270);
}

void meetLion(Scene& scene)
{
    const int roar = scene.at(3, -1);
    addBoat(scene, {{scene.at(2, 4), Act::Wave}, {roar - 4, Act::Cheer}}, -660, -230);
    addWater(scene);
    // Added after the water, so that the bank covers it on the right and gives the lion ground to
    // stand on.
    scene.prop(fill(svg("M60 480 C120 320 260 290 520 290 H1290 V480z"), Color::rgb(0xFBE3A6)) +
               scenery::palm().at(900, 340) + scenery::rock().at(230, 430));
    Placement& cat = scene.animal({"lion", "2_Lion"}, lion(), scene.notesOf(3, 3)).at(460, 380);
    // The lion arrives from 600 further right by the fifth syllable of the third line, and swells
    // on the last syllable of the fourth. Its hops on the notes run inside its look, apart from
    // these moves.
    cat.move(scene.at(1), scene.at(2, 4), moves::hop({600, 0}, {}, 70, 5)).move(roar, roar + 24, moves::swell(0.25));
    scene.prop(saying("Roar!"), roar, scene.frames()).at(380, -130).scaled(1.3);
}

void stage(Show& show)
{
    // Four times four lines must be the whole song: Show::scene throws when the lines run out, and
    // Show::finish when some are left over.
    rowMerrily(show.scene(linesPerVerse, river(0, scenery::tree())), dayWater, {});
    meetCrocodile(show.scene(linesPerVerse, river(1, scenery::palm())));
    meetLion(show.scene(linesPerVerse, river(2, scenery::palm())));
    rowMerrily(show.scene(linesPerVerse, river(1, scenery::pine(), true)), nightWater, {.hat = cast::nightcap()});
}

// Constructing this constant registers the song's recipe and cover; stage runs only when the
// recipe is cooked. The key must be that of a score, or scoreOf throws then.
const Rhyme rhyme{"boat_monsrhymes", {ribbons::violet, emblem, "16_Plop1", stage}};

} // namespace
} // namespace studio::songs
