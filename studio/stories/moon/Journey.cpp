/*
 * Tells the moon story from the building of the rocket to the flag. The helpers above each return
 * one cartoon or picture, and `writeJourney` strings these together with the chapters that other
 * functions write. They all append to the same book, so the order of the calls is the order of the
 * story. Before each chapter comes a thought of what is next, and then a scene that leads there.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/moon/Chapters.h"
#include "studio/stories/moon/Space.h"

namespace studio::stories::moon {
namespace {

using namespace palette;

// Goes with Plum's x of -200 in `wondering`; move the two together.
constexpr Point overPlum{-200, -60};
// Shared by the scenes where the rocket stands and the one where it leaves, so that it doesn't
// jump from one scene to the next.
constexpr Point rocketPad{330, 60};

/// Home at night, where the moon smiles down on the crew.
Clip homeAtNight()
{
    Clip place;
    place.add(waitingBeatOf(scenery::night(1)));
    // Over the night's own moon.
    place.add(waitingBeatOf(Clip::looping(picture("full-moon-face", 250), 72, moves::bob(6)))).at(770, 185);
    return place;
}

/// Standing on its tail, ready to go.
Placement& standingRocket(Cartoon& scene, bool flying = false)
{
    // The placement is returned so that a caller can add its own move, such as the fade in
    // `building` or the slide in `liftOff`.
    return scene.add(rocket(flying, false)).rotated(-90).at(rocketPad);
}

Cartoon wondering(const Clip& place, const std::string& words)
{
    Cartoon scene(place);
    // The `stories::` is needed, as the plain name would find this function instead of the act.
    scene.playInTurns(
        {Role(plum, {-200, ground}).does(stories::wondering(), 48), Role(mango, {-520, ground}).does(Act::Idle)});
    return scene.hear(10, voice(words));
}

Cartoon building()
{
    constexpr int done = 60;
    Cartoon scene(homeAtNight(), 108);
    standingRocket(scene).move(1, done, moves::fadeIn());
    // Plum walks for 40 frames and claps for 30, so the pointing starts at about frame 70,
    // together with the voice. The rocket, on Plum's right, has been fully there since frame 60.
    scene.play(Role(plum, {-300, ground}).walksTo(0, 40).does(Act::Clap, 30).does(Act::PointRight));
    scene.play(Role(mango, {-650, ground}).walksTo(-380, 48, Act::Carry).does(Act::Cheer));
    return scene.hear(10, effect(Effect::Hammer)).hear(40, effect(Effect::Hammer, 1)).hear(70, voice("To the moon!"));
}

Cartoon liftOff(const Clip& place, int frames = 72)
{
    Cartoon scene(place, frames);
    // The engine sounds at frame 4, before the rocket stirs at 16. The slide starts from the pad
    // itself and ends on the scene's last frame, so a longer scene means a slower climb.
    standingRocket(scene, true).move(16, frames, moves::slide(rocketPad, rocketPad + Point{0, -1400}, Ease::QuadIn));
    scene.play(Role(plum, {-420, ground}).does(Act::Wave));
    return scene.hear(4, effect(Effect::Rocket)).hear(10, effect(Effect::Cheer).quieter(8));
}

Cartoon walkingOnTheMoon(int variant, const std::string& words, Act act)
{
    Cartoon scene(scenery::space(variant), 84);
    standingRocket(scene);
    scene.play(Role(plum, {-600, ground}).walksTo(-250, 40, Act::Jump).does(act));
    scene.play(Role(mango, {-900, ground}).walksTo(-560, 48, Act::Jump).does(Act::Cheer));
    return scene.hear(20, voice(words));
}

Cartoon cruising()
{
    Cartoon scene(outerSpace(4), 84);
    scene.add(waitingBeatOf(Clip::floating(rocket(), 36, 0, 10)))
        .at(-900, 0)
        .move(1, 84, moves::slide({-900, 60}, {200, -40}));
    scene.add(widgets::sparkles(600)).deaf();
    return scene.hear(1, effect(Effect::Whoosh)).hear(30, effect(Effect::Sparkle));
}

Cartoon cheering(int variant, const Piece& prize)
{
    Cartoon scene(scenery::space(variant), 72);
    scene.add(prize).at(0, 120).move(1, 14, moves::popIn());
    scene.add(widgets::confettiBurst(360, 30)).at(0, -40).deaf();
    scene.play(Role(plum, {-380, ground}).does(Act::Cheer));
    scene.play(Role(mango, {380, ground}).does(Act::Clap));
    return scene.hear(1, effect(Effect::Applause).quieter(4));
}

/// The cart of the thought before the counting, and of the cheering after it.
Art cartOfRocks()
{
    // Qualified, because this function hides the one with parameters. The colour and the 3 repeat
    // the first heap of round 1 in the counting game, so a change there belongs here too.
    return moon::cartOfRocks(Color::rgb(0xB9B2E0), 3);
}

} // namespace

void writeJourney(Storybook& book)
{
    book.scene(building())
        .cloud(wondering(homeAtNight(), "Moon rocks!"), {cartOfRocks().scaled(0.9), overPlum})
        .scene(liftOff(homeAtNight()));
    // The round also picks the backdrop. Round 1 has 3 + 2 = 5 rocks to carry, and round 2 has 2 +
    // 4 + 1 = 7.
    writeRockCounting(book, 1);
    book.scene(cheering(0, cartOfRocks()))
        .cloud(wondering(scenery::space(0), "Let's dress for a moon walk!"), {spaceClothes(), overPlum})
        .scene(walkingOnTheMoon(2, "Where are our hats?", Act::PointRight));
    writeDressing(book);
    book.scene(walkingOnTheMoon(2, "Hop, hop!", Act::Jump))
        .cloud(wondering(scenery::space(2), "Blink, blink!"),
               {fill(circle({-120, 0}, 60), red) + fill(circle({0, 0}, 60), yellow) + fill(circle({120, 0}, 60), green),
                overPlum})
        .scene(walkingOnTheMoon(1, "Back to the rocket!", Act::Wave));
    writeLightCopying(book);
    book.scene(liftOff(scenery::space(1)))
        .cloud(wondering(outerSpace(5), "Stars!"), {widgets::goldStar(220), overPlum})
        .scene(cruising());
    // This ends with its own landing scene, so the next thought can already take place on the
    // moon.
    writeFlight(book);
    book.cloud(wondering(scenery::space(1), "More moon rocks!"), {cartOfRocks().scaled(0.9), overPlum})
        .scene(walkingOnTheMoon(1, "Look, shiny rocks!", Act::PointRight));
    writeRockCounting(book, 2);
    book.scene(cheering(1, cartOfRocks()))
        .cloud(wondering(scenery::space(0), "A flag for the moon!"), {picture("triangular-flag", 260), overPlum})
        .scene(walkingOnTheMoon(0, "Here!", Act::PointRight));
    // The planted flag, the last scene that this adds, is also the end of the story.
    writeFlagMaking(book);
}

} // namespace studio::stories::moon
