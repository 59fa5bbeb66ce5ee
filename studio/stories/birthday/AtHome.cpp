/*
 * Builds the first pages of the birthday story, from finding out what day it is to admiring the
 * packed present, and appends them to the book in order. The roles are beats that follow one
 * another, and props and sounds are timed by hand to those beats, so changing one length means
 * checking what must meet it. A carried prop repeats the path and the frames of its carrier.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/birthday/Chapters.h"
#include "studio/stories/birthday/Present.h"
#include "studio/stories/birthday/Staging.h"

namespace studio::stories::birthday {
namespace {

using namespace palette;
using cast::Mouth;

constexpr Point calendarPlace{homeTable.x, -280};

Cartoon home(int frames = 1)
{
    Art days;
    // Five dots 52 apart, from -104 to 104, so the row is centred on the leaf's red band.
    for (int day = 0; day < 5; ++day)
        days += fill(circle({-104.0 + day * 52, -152}, 10), white);
    const Art leaf = widgets::slab(300, 370, white, 28) + fill(box({-150, -185, 300, 66}, 28), red) + days +
                     cast::portrait(cast::Rosie, {.mouth = Mouth::Grin}).height(250).at(-40, 150) +
                     picture("birthday-cake", 120).at(76, 94);
    Cartoon scene(scenery::room(1), frames);
    scene.add(leaf).at(calendarPlace);
    standTable(scene, teal);
    return scene;
}

Cartoon theBigDay()
{
    Cartoon scene = home(132);
    scene.add(stroke(ellipse({}, 215, 235), yellow, 16)).at(calendarPlace).from(36).move(36, 46, moves::popIn());
    sparkleAt(scene, calendarPlace, 38, 380);
    scene.hear(1, effect(Effect::Footsteps).quieter(6)).hear(36, effect(Effect::Ding));
    scene.play(plum({-1050, left.y})
                   .walksTo(left.x, 34)
                   .does(Act::Surprised, 16)
                   .says("It is Rosie's birthday!", 48, Act::PointRight)
                   .does(Act::Cheer));
    // Mango's 52 frames of sleep last until just after Plum starts to speak on frame 51. The two
    // beats that follow hold the reply back until 97, as Plum's words end.
    scene.play(mango(right)
                   .does(Act::Sleep, 52)
                   .does(Act::Surprised, 20)
                   .does(lookingLeft(), 24)
                   .says("Hooray!", 30, Act::Jump));
    return scene;
}

Cartoon thinkingOfAPresent()
{
    Cartoon scene(scenery::room(1));
    standTable(scene, teal);
    scene.playInTurns({plum(left).does(wondering(), 48), mango(right).does(lookingLeft(), 48)});
    return scene.hear(12, voice("She needs a present!"));
}

Cartoon fetchingToys()
{
    Cartoon scene = home(108);
    scene.play(plum(left).does(Act::PointRight, 62).says("Which toy?", 26).does(Act::Clap));
    scene.play(mango({1150, right.y}).walksTo(right.x, 30, Act::Carry).does(Act::Jump, 14).does(Act::Clap));
    // The hop starts from this offset, above Mango's head as seen from the table. The slide adds
    // to it and covers the same way in the same 30 frames as the walk, so the box stays overhead
    // until it hops down.
    const Point carried = right + overhead - onHomeTable;
    scene.add(openBox().scaled(0.55))
        .at(onHomeTable)
        .move(1, 31, moves::slide({1150 - right.x, 0}, {}, Ease::Linear))
        .move(33, 47, moves::hop(carried, {}, 140));
    scene.hear(1, effect(Effect::Footsteps, 1).quieter(6)).hear(44, effect(Effect::Thud));
    // The first toy pops up on 48, once the box has landed on 47. The others follow 6 frames
    // apart, each a quarter of a loop out of step.
    for (int which = 0; which < toyCount; ++which)
        popUp(scene, waitingBeatOf(Clip::looping(toy(which).scaled(0.62), 24, moves::bounce(24, 1, which / 4.0))),
              {(which - 1.5) * 165 + homeTable.x - 20, 440}, 48 + which * 6);
    return scene;
}

Cartoon admiringThePresent()
{
    Cartoon scene = home(84);
    scene.add("sc1", ownPresent("sc5")).at(onHomeTable).scaled(presentScale).move(1, 60, moves::bounce(50, 3));
    scene.add(widgets::sparkles(240)).at(onHomeTable - Point{0, 170});
    scene.play(plum(left).does(Act::Cheer, 44).says("So pretty!", 30, Act::Clap));
    scene.play(mango(right).does(Act::Jump, 48).does(Act::Clap));
    return scene;
}

} // namespace

void writeAtHome(Storybook& book)
{
    book.scene(theBigDay())
        .cloud(thinkingOfAPresent(), {asWish(samplePresent()), overLeft})
        .scene(fetchingToys())
        .game("overallView", packingGame())
        .scene(admiringThePresent());
}

} // namespace studio::stories::birthday
