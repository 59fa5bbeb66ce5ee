/*
 * Draws and stages the song of the little star in six scenes of two lines each, which together
 * cover the twelve lines of its score. One star drawing serves every scene but the sunset, and in
 * all but one of those it swells on the notes. Actions are tied to a line and a note within it, so
 * rewording the song can shift them to another word. Within a scene, later additions lie in front
 * of earlier ones.
 */
#include "studio/kit/scenery/Scene.h"
#include "studio/songs/Props.h"
#include "studio/songs/Show.h"

namespace studio::songs {
namespace {

using namespace palette;
using cast::Act;

const Role hero{"star", "11_SfxWindChime1"};

Art littleStar()
{
    return fill(star({0, 9}, 190, 108, 5, 26), orange) + fill(star({}, 190, 108, 5, 26), yellow) + face().at(0, 6);
}

Art emblem()
{
    const Art sky = fill(circle({}, 240), Color::rgb(0x4A4AA8));
    const Art sparkle = widgets::sparkle(white);
    return sky + littleStar().rotated(-10) + sparkle.at(130, -140) + sparkle.at(-165, 90) + sparkle.at(40, 195);
}

/// The star in its glow, as long as the scene. The star swells on each of these frames and the glow holds its size:
/// a glow that swelled would be filled afresh on every frame of each swell, all across the sky.
Clip shiningStar(const Scene& scene, const std::vector<int>& swells = {})
{
    Clip clip = scene.timeline();
    clip.add(glowAround({}, 270, yellow, 0.6)).deaf();
    // The wobble runs inside a clip of 72 frames, while the swells act on the placement of that
    // clip, so the two motions combine. With no swells given, the star only wobbles.
    Clip star(72);
    star.add(littleStar()).loop(moves::wobble(6));
    star.add(widgets::sparkles(250));
    onEach(clip.add(star), swells, moves::swell(0.1), 12);
    return clip;
}

Placement& addStar(Scene& scene, Point place)
{
    // The placement is returned so that a scene can scale or move star and glow together, on top
    // of the swells inside.
    return scene.actor(hero, shiningStar(scene, scene.notes())).at(place);
}

cast::Stance gazingUp(double t)
{
    // Arm and lean go through one full wave as t runs from 0 to 1, so the end of a loop meets its
    // start without a jump.
    return {
        .rightArm = 138 + 6 * std::sin(2 * pi * t), .gaze = {0.8, -0.9}, .turn = 0.6, .lean = 3 * std::sin(2 * pi * t)};
}

Clip starrySky(int variant)
{
    scenery::Scene sky(variant);
    sky.wash(Color::rgb(0x28307C), Color::rgb(0x6A5CC0));
    sky.stars(1000);
    return sky.finish();
}

void wonder(Scene& scene)
{
    addStar(scene, {210, -220});
    scene.actor({"telescope", "17_WhistleShort11", 190}, picture("telescope", 280).flipped().standing())
        .at(-30, floorLevel);
    scene.monster(cast::Plum, {{1, gazingUp, 48}}, {.hat = cast::nightcap()}).at(-380, floorLevel);
    scene.prop(thinking(lettering("?", 200, purple)), scene.at(1), scene.frames()).at(-380, -70).scaled(0.85);
    scene.tumbler({"owl", "2_Owl"}, picture("owl", 190), {1}).at(400, 300);
}

void riseAboveTheWorld(Scene& scene)
{
    scene.actor({"planet", "14_Ufo1"}, Clip::looping(picture("ringed-planet", 230), 96, moves::bob(14))).at(500, 40);
    scene.runner({"rocket", "17_Whistle7"}, picture("rocket", 170).rotated(-135), {700, -400});
    scene.actor({"moon", "18_Ding1"}, Clip::looping(picture("first-quarter-moon-face", 220), 96, moves::wobble(8)))
        .at(-520, -90);
    // Notes count from 0, so this is "dia" in "Like a dia/mond in the sky". The star has shrunk
    // away by then, and the diamond starts growing 2 frames earlier, so the two overlap.
    const int turn = scene.at(1, 2);
    scene.actor(hero, shiningStar(scene))
        .at(0, -220)
        .move(1, scene.endOf(0), moves::slide({0, 300}, {}))
        .move(turn - 8, turn, moves::popOut());
    scene.actor({"diamond", "11_SfxWindChime2"}, Clip::looping(picture("gem-stone", 360), 48, moves::wobble(6)))
        .at(0, -200)
        .move(turn - 2, turn + 8, moves::popIn());
    scene.prop(widgets::sparkles(280)).at(0, -200).from(turn);
    scene.prop(picture("globe-showing-europe-africa", 900))
        .at(0, 660)
        .move(1, scene.endOf(0), moves::slide({0, -90}, {}));
}

void singTogether(Scene& scene)
{
    addStar(scene, {0, -260}).scaled(0.9).loop(moves::drift(220));
    for (const auto& [member, x] : {std::pair{cast::Rosie, -330}, {cast::Sunny, 0}, {cast::Plum, 330}})
        scene.monster(member, {{1, Act::Sway}, {scene.at(1), gazingUp, 48}}).at(x, floorLevel).scaled(0.8);
}

void sunset(Show& show)
{
    scenery::Scene sky(0);
    sky.wash(Color::rgb(0xF79AA8), Color::rgb(0xFFE0A0));
    Scene& scene = show.scene(2, sky.finish());
    // The fifth note of the second line, by which the night has faded in and the sun has set.
    const int gone = scene.at(1, 4);
    // The shift brings art drawn in backdrop coordinates onto the stage, whose origin is at (1280,
    // 540) of the backdrop. The night is added before the sun and the land, so it covers only the
    // evening sky, and the sun sinks behind the hills.
    scene.prop(starrySky(0)).at(-1280, -540).from(scene.at(1)).move(scene.at(1), gone, moves::fadeIn());
    scene.actor({"sun", "9_LaughMan1"}, Clip::looping(picture("sun-with-face", 380), 48, moves::wobble(6)))
        .at(180, -200)
        .move(1, gone, moves::slide({}, {120, 640}, Ease::SineIn));
    const Art land = scenery::hills(Color::rgb(0x5FA8B0), 730, 50) + scenery::pine().scaled(0.8).at(1900, 800) +
                     scenery::pine().at(2150, 820) + scenery::tree(Color::rgb(0x3FA58C)).at(480, 830) +
                     scenery::hills(Color::rgb(0x4FB89A), 850, 26, 2);
    scene.prop(land).at(-1280, -540);
    scene.monster(cast::Plum, {{1, Act::Wave}, {scene.at(1, 3), gazingUp, 48}}).at(-380, floorLevel);
    scene.animal({"rabbit", "4_Boing5"}, picture("rabbit", 180), scene.notesOf(0, 0)).at(480, floorLevel);
}

void lightUp(Scene& scene)
{
    // One place for each of the seven notes of "Twin/kle, twin/kle, all the night", since the loop
    // asks for a note per place.
    const std::array<Point, 7> places{
        {{-590, -60}, {-480, -260}, {-300, -400}, {300, -400}, {480, -260}, {590, -60}, {330, 0}}};
    for (int i = 0; const Point place : places) {
        // The loops last 30, 34 and so on up to 54 frames, which keeps the small stars from
        // wobbling in step.
        const Art twin = recolouredTwin(littleStar(), tint(nth(i), 0.3)).scaled(0.36);
        scene
            .actor({"twin" + std::to_string(i), "11_SfxWindChime4"}, Clip::looping(twin, 30 + 4 * i, moves::wobble(12)))
            .at(place)
            .move(scene.at(1, i), scene.at(1, i) + 8, moves::popIn());
        ++i;
    }
    // Grows from 0.3 to full size by the last note of the first line, "light".
    addStar(scene, {0, -190}).key(1, {.scale = 0.3}).key(scene.at(0, -1), {}, Ease::BackOut);
    scene.monster(cast::Plum, {{1, gazingUp, 48}, {scene.at(1), Act::Clap}}, {.hat = cast::nightcap()})
        .at(-260, floorLevel)
        .scaled(0.85);
    scene.wanderer({"hedgehog", "2_Mouse", 150}, picture("hedgehog", 170), 130).at(200, 410);
}

void fallAsleep(Scene& scene)
{
    addStar(scene, {620, -225}).scaled(0.5);
    scene.monster(cast::Plum, {{1, gazingUp, 48}, {scene.at(1, -1), Act::Sleep}}, {.hat = cast::nightcap()})
        .at(-40, floorLevel + 20)
        .scaled(1.15);
    scene.animal({"teddy", "2_Mouse"}, picture("teddy-bear", 210)).at(310, floorLevel + 20);
    scene.prop(widgets::snores()).at(130, -60).from(scene.endOf(1));
}

void stage(Show& show)
{
    // Scenes are taken in the order of the lines, so these calls cannot be swapped freely. The
    // sunset gets the show itself because it makes its own backdrop and opens its own scene.
    wonder(show.scene(2, scenery::night(1)));
    riseAboveTheWorld(show.scene(2, starrySky(0)));
    singTogether(show.scene(2, scenery::campsiteAtNight()));
    sunset(show);
    lightUp(show.scene(2, scenery::night(2)));
    fallAsleep(show.scene(2, scenery::bedroom()));
}

// The key has to be the one that twinkle() gives its score.
const Rhyme rhyme{"twinkle_monsrhymes", {ribbons::violet, emblem, "11_SfxWindChime1", stage}};

} // namespace
} // namespace studio::songs
