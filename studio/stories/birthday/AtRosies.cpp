/*
 * Builds the pages that follow at Rosie's house: the walk there, the thought of balloons, hiding
 * the present, the decorating game and the dance. writeAtRosies appends them after the pages at
 * home, with the present that was packed there. The present moves by numbers of its own, which
 * repeat the path and the frames of Plum, who carries it, so both must change together.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/birthday/Chapters.h"
#include "studio/stories/birthday/PartyRoom.h"
#include "studio/stories/birthday/Present.h"
#include "studio/stories/birthday/Staging.h"

namespace studio::stories::birthday {
namespace {

using namespace palette;
using cast::Eyes;
using cast::Mouth;

Cartoon goingToRosie()
{
    constexpr int walk = 84;
    constexpr Point start{-620, 450}, door{130, 450};
    Cartoon scene(scenery::meadow(), 120);
    const Art house = scenery::house(cream, pink).height(640) +
                      scenery::framed(cast::portrait(cast::Rosie), yellow).scaled(0.8).at(0, -470);
    scene.add(widgets::groundShadow(700) + house).at(470, 360);
    // Mango starts and stops 400 behind Plum and walks for as many frames, so the gap between them
    // stays the same.
    scene.play(mango(start - Point{400, 0}).walksTo(door.x - 400, walk).does(Act::Idle, 12).does(Act::Clap));
    // The arms stay up for the remaining 36 of the 120 frames, as the present is still overhead
    // after the walk.
    const cast::Acting lifting = holding({.leftArm = 150, .rightArm = 150, .mouth = Mouth::Grin, .turn = 0.5});
    scene.play(plum(start).walksTo(door.x, walk, Act::Carry).does(lifting, 36));
    // No place is set, so the slide's points are those of the scene itself. The linear pace keeps
    // the present over Plum, who covers the same 750 in 84 frames.
    scene.add("sc1", ownPresent("sc5"))
        .scaled(presentScale)
        .move(1, walk + 1, moves::slide(start + overhead, door + overhead, Ease::Linear))
        .move(1, walk + 1, moves::wobble(3, 5));
    return scene.hear(1, effect(Effect::Footsteps).quieter(6))
        .hear(14, voice("Off to Rosie's house!"))
        .hear(walk + 2, effect(Effect::Doorbell));
}

Cartoon thinkingOfBalloons()
{
    Cartoon scene = bareRoom();
    scene.add(widgets::groundShadow(320)).at(40, 440);
    scene.add("sc5", Clip::holding("overallView", present())).at(40, 440).scaled(presentScale);
    scene.playInTurns({plum(left).does(wondering(), 48),
                       mango(right).does(holding({.mouth = Mouth::Frown, .eyes = Eyes::Sad, .turn = -0.4}), 48)});
    return scene.hear(12, voice("This room needs balloons!"));
}

Art wishForDecorations()
{
    return decorationIcon(Decoration::Banner, 400, 140).at(0, -110) +
           decorationIcon(Decoration::Balloons, 200, 210).at(-100, 66) +
           decorationIcon(Decoration::Pinata, 170, 170).at(110, 66);
}

Cartoon hidingThePresent()
{
    constexpr Point floor{40, 440};
    constexpr int picksUp = 12, leaves = 24, gone = 70;
    Cartoon scene = bareRoom(126);
    scene.play(mango(right).does(lookingLeft(), 44).does(Act::Surprised, 20).says("Let's decorate!", 40, Act::Jump));
    // The walk to left.x goes nowhere: Plum holds the carrying pose for 12 frames while the
    // present hops up. Then 46 frames lead out past the left side, and 34 bring Plum back with
    // empty hands by frame 104.
    scene.play(plum(left)
                   .does(Act::PointRight, picksUp)
                   .walksTo(left.x, leaves - picksUp, Act::Carry)
                   .walksTo(-1520, gone - leaves, Act::Carry)
                   .walksTo(-560, 34)
                   .does(Act::Clap));
    // The slide adds to where the hop ended, above Plum's head, and lasts the same 46 frames as
    // the walk out, from 25 to 71.
    scene.add("sc1", ownPresent("sc2"))
        .scaled(presentScale)
        .move(picksUp - 4, leaves, moves::hop(floor, left + overhead, 160))
        .move(leaves + 1, gone + 1, moves::slide({}, {-1520 - left.x, 0}, Ease::Linear));
    scene.hear(picksUp - 4, effect(Effect::Boing).quieter(4)).hear(leaves, voice("Hide it!", Speaker::RoundMonster));
    // They pop up on 52, 59 and 66, while Plum is still on the way out, 220 apart and a third of a
    // loop out of step.
    for (int i = 0; const Decoration thing : {Decoration::Pinata, Decoration::Balloons, Decoration::Parcels}) {
        popUp(
            scene,
            waitingBeatOf(Clip::looping(decorationIcon(thing, 210, 260).standing(), 24, moves::bounce(30, 1, i / 3.0))),
            {-250.0 + i * 220, 450}, 52 + i * 7);
        ++i;
    }
    return scene;
}

Cartoon dancing()
{
    Cartoon scene = partyRoom(96, true);
    scene.play(plum({-330, 480}, partyHat(pink)).does(Act::Disco, 48).does(Act::Twist));
    scene.play(mango({430, 480}, partyHat(blue)).does(Act::Twist, 40).says("It looks great!", 36, Act::Cheer));
    scene.add(widgets::confettiRain({-900, -540, 1800, 1080}, 36));
    return scene.hear(1, effect(Effect::PartyHorn)).hear(14, jingle(Jingle::Success).quieter(6));
}

} // namespace

void writeAtRosies(Storybook& book)
{
    // withHidden adds to the page written last, so the hidden children must directly follow the
    // game they belong to.
    book.scene(goingToRosie())
        .cloud(thinkingOfBalloons(), {wishForDecorations(), overLeft})
        .scene(hidingThePresent())
        .game("fullScene", decoratingGame())
        .withHidden("stars", starShower())
        .withHidden("confity", confetti())
        .withHidden("handInstruction", widgets::hand().scaled(0.8))
        .scene(dancing());
}

} // namespace studio::stories::birthday
