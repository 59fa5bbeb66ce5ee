/*
 * Stages a round about a sleeper who will not wake, in five scenes that alternate between bedroom
 * and bell frame until the bells finally rouse him. The bedroom scenes share one bed, built in
 * layers around the sleeper, and the bell scenes share one set of bells with the finale, where
 * they are smaller and hang above the bed. Paint order matters throughout: whatever is added later
 * covers what came before. Actions are timed to sung lines and words, so movements and poses
 * change on the same frames.
 */
#include "studio/kit/art/Arrange.h"
#include "studio/songs/Props.h"
#include "studio/songs/Show.h"

namespace studio::songs {
namespace {

using namespace palette;
using cast::Act;

constexpr cast::Member john = cast::Minty, sister = cast::Rosie;
constexpr double bedX = 170;

// The bed is seen from its foot, and stands on the origin.

Art headboard()
{
    return fill(svg("M-270 0 V-430 C-170 -560 170 -560 270 -430 V0z"), wood) +
           withMirrorImage(fill(box({250, -480, 44, 480}, 22), brown) + fill(circle({272, -490}, 34), brown)) +
           fill(box({-225, -420, 450, 220}, 80), white);
}

Art quilt()
{
    // Five stars 95 apart, starting at x -190, end at 190 and so sit evenly about the middle of
    // the quilt.
    const Art stars = repeated(fill(star({-190, -112}, 26, 14, 5, 3), yellow), 5, {95, 0});
    return fill(polygon({{-255, -215}, {255, -215}, {310, -30}, {-310, -30}}, 36), blue) +
           fill(box({-268, -222, 536, 58}, 28), tint(blue, 0.6)) + stars + fill(box({-310, -66, 620, 48}, 16), wood) +
           withMirrorImage(fill(box({290, -130, 44, 140}, 22), brown));
}

cast::Costume nightwear()
{
    return {.hat = cast::nightcap(red)};
}

Art emblem()
{
    // The same layering as addBed, but as a still: the sleeping act is evaluated once, at time 0.
    return headboard() + cast::portrait(john, cast::actingOf(Act::Sleep)(0), nightwear()).at(0, -130) + quilt() +
           lettering("Zz", 170, purple).rotated(-12).at(230, -610);
}

// The sleeper must go between headboard and quilt, or he would lie behind the one or on top of the
// other. His placement is returned so that wakeUp can make him sit up.
Placement& addBed(Scene& scene, const Clip& sleeper, const std::string& sound)
{
    scene.prop(widgets::groundShadow(720) + headboard()).at(bedX, floorLevel);
    Placement& placed = scene.actor({"john", sound}, sleeper).at(bedX, floorLevel - 130);
    scene.prop(quilt()).at(bedX, floorLevel);
    return placed;
}

/// Somebody tiptoes in and calls him, in vain.
void sleepOn(Scene& scene, cast::Member caller, const std::string& call)
{
    addBed(scene, scene.performance(john, {{1, Act::Sleep}}, nightwear()), "1_Snoring1");
    scene.prop(widgets::snores()).at(bedX + 190, -60);
    // The slide ends on the frame where walking gives way to pointing, so the feet stop when the
    // body does. Linear easing keeps the pace even.
    scene.monster(caller, {{1, Act::Walk}, {scene.at(0, 4), Act::PointRight}, {scene.at(1), Act::Wave}})
        .at(-400, floorLevel)
        .move(1, scene.at(0, 4), moves::slide({-400, 0}, {}, Ease::Linear));
    for (const int syllable : {0, 3})
        scene.prop(saying(call), scene.at(1, syllable), scene.at(1, syllable) + 46).at(-380, -50);
    scene.animal({"cat", "2_Cat"}, picture("cat", 170), scene.notesOf(1, 1)).at(610, 430);
}

/// Hangs from the origin.
Art bell(Color metal)
{
    return fill(circle({0, 232}, 28), shade(metal, 0.35)) + fill(circle({0, 10}, 22), shade(metal)) +
           fill(svg("M-118 200 C-70 160 -110 20 0 20 C110 20 70 160 118 200z"), metal) +
           fill(box({-128, 190, 256, 34}, 17), shade(metal, 0.12)) + face().scaled(0.8).at(0, 112);
}

/// Three bells swing through one line, and in the next each strikes its own word.
void addBells(Scene& scene, int line, double y, double size)
{
    // The loop variable is a std::string, not a literal pointer, so that "bell" + word joins the
    // two into a different role name for each bell.
    for (int i = 0; const std::string word : {"Ding", "dang", "dong"}) {
        Placement& placed =
            scene.actor({"bell" + word, "8_TowerBell1"}, bell(std::array{yellow, orange, teal}[std::size_t(i)]))
                .at((i - 1) * 350 * size, y)
                .scaled(size)
                .move(scene.at(line), scene.endOf(line), moves::wobble(16, 4, i % 2 / 2.0));
        // Both reactions start on the bell's own word, but the swell lasts 10 frames and the
        // harder swing 22.
        onEach(placed, scene.whenSung(word), moves::wobble(30), 22);
        onEach(placed, scene.whenSung(word), moves::swell(0.18), 10);
        ++i;
    }
}

void ringBells(Scene& scene, cast::Member ringer)
{
    const Art frame =
        withMirrorImage(fill(box({520, -330, 46, 700}, 14), brown) + stroke(svg("M536 -190 L440 -300"), brown, 26) +
                        widgets::groundShadow(150).at(543, 368)) +
        fill(box({-590, -335, 1180, 50}, 20), wood) +
        fill(polygon({{-640, -330}, {-440, -450}, {440, -450}, {640, -330}}, 18), red);
    const Art rope = stroke(svg("M0 -540 V80"), wood, 12) + fill(box({-13, -50, 26, 100}, 13), red);
    // The rope goes in before the frame, so its upper end at y -335 (205 - 540) is hidden behind
    // the beam and the roof.
    scene.prop(Clip::looping(rope, 26, moves::bob(18))).at(-165, 205);
    scene.prop(frame);
    addBells(scene, 0, -295, 1);
    // The sine returns to its start after a full turn, so the pose loops without a jump. The 26
    // frames in the cue below match the loop of the rope; change both together, or the arm drifts
    // away from the rope.
    const auto pulling = [](double t) {
        const double pull = std::sin(2 * pi * t);
        return cast::Stance{.rightArm = 132 + 14 * pull, .gaze = {0.3, -0.9}, .squash = -0.06 * pull};
    };
    scene.monster(ringer, {{1, pulling, 26}}).at(-335, floorLevel + 20).scaled(0.85);
    scene.animal({"rooster", "2_Rooster"}, picture("rooster", 250), scene.notesOf(1, 1)).at(250, floorLevel + 20);
}

void wakeUp(Scene& scene)
{
    const int ringing = scene.at(2), awake = scene.at(3);
    addBells(scene, 2, -520, 0.62);
    const std::vector<Cue> cues{{1, Act::Sleep}, {scene.at(2, 6), Act::Surprised}, {awake, Act::Cheer}};
    addBed(scene, scene.performance(john, cues, nightwear()), "6_YipeeGirl1")
        .move(awake, awake + 8, moves::slide({}, {0, -70}));
    // The snores stop on the frame where the bells begin, although he stirs only at syllable 6 of
    // that line.
    scene.prop(widgets::snores()).at(bedX + 190, -60).during(1, ringing);
    scene.monster(sister, {{1, Act::PointRight}, {scene.at(1), Act::Wave}, {awake, Act::Clap}}).at(-400, floorLevel);
    scene.animal({"clock", "14_CycleBell1"}, picture("alarm-clock", 170), scene.notesOf(2, 3)).at(610, 420);
    scene.confetti(3);
}

void stage(Show& show)
{
    sleepOn(show.scene(2, scenery::room(1)), sister, "John!");
    ringBells(show.scene(2, scenery::meadow(2)), cast::Plum);
    sleepOn(show.scene(2, scenery::room(2)), cast::Sunny, "Jacques!");
    ringBells(show.scene(2, scenery::town()), cast::Mango);
    wakeUp(show.scene(4, scenery::room(1)));
}

const Rhyme rhyme{"sleeping_monsrhymes", {ribbons::ocean, emblem, "1_Snoring1", stage}};

} // namespace
} // namespace studio::songs
