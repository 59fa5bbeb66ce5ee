/*
 * Builds the last part of the birthday story, from the wish for a cake to the surprise itself.
 * Each function returns one finished scene, and writeSurprise() puts them into the book in the
 * order of the story, with the cake game and the card game between them. Within a scene, actions,
 * things and sounds are timed by frame numbers that have to be changed together. Things are
 * painted in the order in which they are added.
 */
#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/stories/birthday/Cake.h"
#include "studio/stories/birthday/Card.h"
#include "studio/stories/birthday/Chapters.h"
#include "studio/stories/birthday/PartyRoom.h"
#include "studio/stories/birthday/Present.h"
#include "studio/stories/birthday/Staging.h"

namespace studio::stories::birthday {
namespace {

using namespace palette;

/// The candles stay below the banner.
constexpr double partyCakeScale = 0.55;

Cartoon thinkingOfACake()
{
    Cartoon scene = partyRoom(1, true);
    scene.playInTurns({mango({-380, 480}, partyHat(blue)).does(Act::Hungry),
                       plum({480, 480}, partyHat(pink)).does(lookingLeft(), 48)});
    return scene.hear(12, voice("Now we need a cake!"));
}

Cartoon kitchen(int frames)
{
    Cartoon scene(scenery::kitchen(2), frames);
    standTable(scene, yellow);
    return scene;
}

Cartoon baking()
{
    // Stirring begins on frame 54 and the cake is there on 92. The acting, the props and the
    // sounds below all count from these two.
    constexpr int stirs = 54, baked = 92;
    Cartoon scene = kitchen(132);
    // The first two acts last 54 and 38 frames, 92 together, so "Ta da!" comes as the cake
    // appears.
    scene.play(mango(left, {.hat = cast::chefHat()})
                   .does(Act::PointRight, stirs)
                   .does(Act::Twist, baked - stirs)
                   .says("Ta da!", 30, Act::Cheer));
    scene.play(plum(right)
                   .does(lookingLeft(), stirs)
                   .does(Act::Hungry, baked - stirs)
                   .does(Act::Surprised, 18)
                   .does(Act::Clap));
    // Food starts on frames 2, 17 and 32. The last piece is gone after frame 51, just before the
    // stirring.
    for (int start = 2; const char* food : {"egg", "glass-of-milk", "butter"}) {
        // Added before the bowl, so it drops in behind the rim. It vanishes 3 frames before its
        // hop would end, while the drip sounds 2 frames before it goes.
        scene.add(picture(food, 170))
            .at(onHomeTable - Point{0, 90})
            .during(start, start + 19)
            .move(start, start + 4, moves::popIn())
            .move(start, start + 22, moves::hop({-290, -90}, {}, 300));
        scene.hear(start + 17, effect(Effect::Drip, start));
        start += 15;
    }
    const Art spoon = fill(box({-11, -250, 22, 220}, 11), brown);
    const Art bowl = fill(svg("M-180 -170 H180 C180 -60 130 -20 80 0 H-80 C-130 -20 -180 -60 -180 -170z"), red) +
                     fill(box({-194, -188, 388, 36}, 18), tint(red, 0.4)) +
                     repeated(fill(circle({-100, -96}, 18), white), 4, {66, 0});
    // Added before the bowl, which hides its lower end.
    scene.add(spoon).at(onHomeTable - Point{0, 60}).during(stirs, baked).move(stirs, baked, moves::wobble(26, 4));
    scene.add(bowl).at(onHomeTable).during(1, baked).move(stirs, baked, moves::breathe(0.05, 4));
    // Bowl and cake share frame 92. The splash, added later and shown from 88 to 101, covers the
    // exchange and lasts until the cake has finished growing.
    scene.add(plainCake()).at(cakeOn(homeTable)).scaled(cakeScale).from(baked).move(baked, baked + 9, moves::popIn());
    scene.add(widgets::splash(white, 320, 14)).at(onHomeTable - Point{0, 130}).during(baked - 4, baked + 9);
    return scene.hear(stirs, effect(Effect::Squish).repeated(3).quieter(4)).hear(baked - 3, effect(Effect::Ding));
}

Cartoon admiringTheCake()
{
    Cartoon scene = kitchen(84);
    // The cake sits two names deep here, mainTarget inside sc1, but directly under mainTarget in
    // thinkingOfACard() and surprise().
    scene.add("sc1", Clip::holding("mainTarget", cake()))
        .at(cakeOn(homeTable))
        .scaled(cakeScale)
        .move(1, 48, moves::breathe(0.04, 3));
    scene.add(widgets::sparkles(300)).at(cakeOn(homeTable) - Point{0, 170});
    scene.play(mango(left, {.hat = cast::chefHat()}).does(Act::Cheer, 48).does(Act::Clap));
    scene.play(plum(right).does(Act::Jump, 44).says("[y ah1 m iy0]!", 30, Act::Hungry));
    return scene;
}

Cartoon thinkingOfACard()
{
    constexpr Point aside{-420, 440};
    // The table moves to the left to make room for both friends, and the cake takes its place from
    // the same point.
    Cartoon scene(scenery::kitchen(2));
    standTable(scene, yellow, aside);
    scene.add("mainTarget", cake()).at(cakeOn(aside)).scaled(cakeScale);
    scene.playInTurns({plum({60, right.y}).does(wondering(), 48),
                       mango(right, {.hat = cast::chefHat()}, 0.85).does(lookingLeft(), 48)});
    return scene.hear(12, voice("One more thing. A card!"));
}

Cartoon fetchingPencils()
{
    Cartoon scene = partyRoom(108, false);
    // The scale goes in twice, once to find the height of the table top and once to size the cake.
    // The two must agree.
    scene.add("sc1", Clip::holding("mainTarget", cake()))
        .at(cakeOn(partyTablePlace, partyCakeScale))
        .scaled(partyCakeScale);
    scene.play(mango({-380, 480}, partyHat(blue)).does(Act::Hungry, 36).does(Act::Surprised, 22).does(Act::Clap));
    cast::Costume artist = partyHat(pink);
    // The things in her hands are part of the costume, so they travel with her as she walks in.
    artist.leftHand = blankCard().scaled(0.26).rotated(-10).at(-10, -70);
    artist.rightHand = widgets::pencil(blue).scaled(0.6).rotated(104).at(20, -130);
    scene.play(plum({1150, 480}, artist).walksTo(500, 36, Act::Carry).says("Let's make a card!", 44, Act::Cheer));
    // Four crayons at x = -70, 16, 102 and 188 pop up on frames 74, 79, 84 and 89. The last has
    // grown by 97, within the 108 frames of the scene. Each bounces a quarter of a cycle after the
    // one before, so they do not move as one.
    for (int i = 0; i < 4; ++i) {
        const Art crayon = widgets::crayon(nth(i * 2)).scaled(0.5).rotated(90).standing();
        popUp(scene, waitingBeatOf(Clip::looping(crayon, 24, moves::bounce(26, 1, i / 4.0))), {-70.0 + i * 86, 500},
              74 + i * 5);
    }
    return scene.hear(1, effect(Effect::Footsteps, 1).quieter(6));
}

/// The victory clip joins it after 36 frames.
Cartoon surprise()
{
    Cartoon scene = partyRoom(168, false);
    scene.add("mainTarget", cake()).at(cakeOn(partyTablePlace, partyCakeScale)).scaled(partyCakeScale);
    cast::Costume withCard = partyHat(pink);
    withCard.leftHand = cardDesign(0).scaled(0.2).rotated(-10).at(-10, -20);
    scene.play(mango({470, 500}, partyHat(blue), 0.85).does(Act::Idle, 10).does(Act::Jump, 48).does(Act::Disco));
    scene.play(Role(cast::Plum, {190, 515}, withCard, 0.85).does(Act::Idle, 8).says("Surprise!", 30, Act::Cheer));
    // The present goes under the same name that ownPresent() uses, and is a plain closed box until
    // its layers are set.
    scene.add("overallView", present()).at(-150, 515).scaled(0.5);
    // Walking and surprise take 42 frames and the jump the next 72, so the greeting on frame 74
    // falls within the jump and "Thank you!" follows it.
    scene.play(Role(cast::Rosie, {-860, 490}, {.hat = cast::crown()})
                   .walksTo(-450, 20)
                   .does(Act::Surprised, 22)
                   .does(Act::Jump, 72)
                   .says("Thank you!", 30, Act::Clap)
                   .does(Act::Twist));
    return scene.hear(1, effect(Effect::PartyHorn, 1).quieter(5)).hear(74, voice("Happy birthday, Rosie!"));
}

} // namespace

void writeSurprise(Storybook& book)
{
    const Art cardWish = cardDesign(1).rotated(-6) + widgets::pencil(red).scaled(1.6).rotated(-50).at(250, 300);
    // The calls run in story order: a scene put elsewhere in this chain would show, say, the
    // finished cake before it is baked.
    book.cloud(thinkingOfACake(), {asWish(sampleCake()), {-260, -10}})
        .scene(baking())
        .game("mainMovieClip", cakeGame())
        .scene(admiringTheCake())
        .cloud(thinkingOfACard(), {asWish(cardWish), {0, 40}, {260, -280}})
        .scene(fetchingPencils());
    // Takes the book itself instead of returning a scene, so it has to be called between the
    // pencils and the surprise.
    writeCardGame(book);
    book.scene(surprise());
}

} // namespace studio::stories::birthday
