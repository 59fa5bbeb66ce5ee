/*
 * Plays the second chapter, from warming up by the fire to supper, and hands it to the book in
 * order, with a game for the roasting and one for the meal. Each scene starts from the night camp
 * with its fire and adds the campers' acts, things that float or hop, and sounds on matching
 * frames. A camper's hunger at the end of the song leads on to the marshmallows.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/camping/Campsite.h"
#include "studio/stories/camping/Chapters.h"
#include "studio/stories/camping/Tasks.h"

namespace studio::stories::camping {
namespace {

using namespace palette;
using cast::Eyes;
using cast::Mouth;

Cartoon warmAgain()
{
    Cartoon scene = byTheFire(84);
    const cast::Acting warming =
        holding({.rightArm = 85, .mouth = Mouth::Grin, .eyes = Eyes::Happy, .turn = 1, .lean = 7});
    scene.play(plumAt().does(Act::Cheer).does(Act::Clap, 8).does(warming, 40));
    // The fire burns between the two campers, so mango needs the mirrored pose to warm up on the
    // other side.
    scene.play(mangoAt().does(Act::Jump, 44).does(mirrored(warming), 40));
    floatUp(scene, std::vector(3, fill(heart({}, 80), pink)), {130, 60}, 34, 9);
    return scene.hear(44, voice("Nice and warm!", Speaker::RoundMonster));
}

Cartoon singing()
{
    constexpr int rumble = 84;
    // The dinosaur is hidden again on the very frame of the rumble, when the singing stops too.
    // This camp comes without a fire, so it has to be lit here.
    Cartoon scene = watchedCamp(Hour::Night, 140, Dino::Fern, 24, rumble);
    lightFire(scene);
    scene.play(plumAt().does(Act::Sing, rumble).does(Act::Surprised, 20).does(Act::Hungry));
    scene.play(mangoAt().does(Act::Sway, rumble).does(Act::Surprised, 16).says("I'm hungry!", 40, Act::Hungry));
    using widgets::musicNote;
    floatUp(scene, {musicNote(yellow), musicNote(pink, 1), musicNote(teal), musicNote(white, 1), musicNote(orange)},
            {-120, 20}, 4, 12);
    const Sound la = voice("[l aa1]", Speaker::RoundMonster);
    // The six notes start 13 frames apart, on 2, 15, 28, 41, 54 and 67, so the tune is begun in
    // good time before the rumble on 84.
    for (int frame = 2; int pitch : {0, 2, 4, 0, 4, 7}) {
        scene.hear(frame, la.pitched(pitch));
        frame += 13;
    }
    return scene.hear(rumble, effect(Effect::Bubbles).pitched(-9).lasting(0.8));
}

Cartoon thinkingOfMarshmallows()
{
    Cartoon scene = byTheFire();
    scene.playInTurns({plumAt().does(wondering(), 48), mangoAt().does(Act::Hungry)});
    return scene.hear(14, voice("Let's roast marshmallows!"));
}

Clip roastingWish()
{
    Clip wish;
    wish.add(campfire()).at(-50, 130).scaled(0.55);
    wish.add(marshmallowOnStick(0.8).rotated(-65)).at(-40, -90);
    return wish;
}

Cartoon fillingTheSticks()
{
    constexpr Point bagPlace{-230, 440};
    Cartoon scene = byTheFire(104);
    scene.play(plumAt({-520, 440}).does(Act::PointRight, 30).does(Act::Clap));
    const cast::Stance reaching{.leftArm = 100, .mouth = Mouth::Grin, .gaze = {-0.8, -0.7}, .turn = -0.6};
    // The left arm keeps its angle from the pose before, because the stick is a separate drawing
    // that does not follow the hand.
    const cast::Stance drooling{
        .leftArm = reaching.leftArm, .rightArm = 130, .mouth = Mouth::Lick, .eyes = Eyes::Happy};
    scene.play(mangoAt().does([=](double) { return reaching; }, 72).does([=](double) { return drooling; }, 32));
    scene.hear(72, voice("Yummy!", Speaker::WobblyMonster));

    // The hand's place is worked out from the same pose that mango holds, and from the place where
    // mangoAt puts it by default. Change either and the stick must follow.
    const Point hand = mangosPlace + cast::anatomy(mango, reaching).leftHand;
    scene.add(stroke(polyline({{0, 30}, {0, -370}}), wood, 14)).at(hand).rotated(-14);
    for (int i = 0; i < 3; ++i) {
        const int first = 16 + i * 16;
        // The stick leans by 14, so -104 is the direction straight up along it. The marshmallows
        // end up 120, 210 and 300 from the hand, on a stick that reaches 370. They set off on 16,
        // 32 and 48 and land 20 frames later, the last on 68, before the drooling begins.
        const Point place = polar(hand, 120 + i * 90, -104);
        scene.add(marshmallow(0).scaled(0.75))
            .at(place)
            .rotated(-14)
            .from(first)
            .move(first, first + 20, moves::hop(bagPlace - Point{0, 120} - place, {}, 330));
        scene.hear(first, effect(Effect::Boing, i).quieter(3));
    }
    const Art bag = fill(polygon({{-95, -200}, {95, -200}, {80, 0}, {-80, 0}}, 16), pink) +
                    fill(box({-102, -212, 204, 36}, 14), tint(pink)) + fill(circle({0, -90}, 58), teal) +
                    marshmallow(0).scaled(0.6).rotated(12).at(0, -90);
    // The bag goes in after the marshmallows, so they come out from behind it.
    scene.add(bag).at(bagPlace).move(1, 10, moves::popIn()).move(12, 60, moves::breathe(0.1, 3));
    return scene;
}

Cartoon thinkingOfSupper()
{
    Cartoon scene = byTheFire();
    scene.playInTurns({plumAt().does(Act::Hungry), mangoAt().does(Act::Clap)});
    return scene.hear(14, voice("Time to eat!"));
}

Art supperWish()
{
    return scenery::plate(460).at(0, 70) + picture("hot-dog", 190).at(-130, -10) +
           picture("red-apple", 140).at(140, 10) + marshmallow(1).scaled(1.1).at(10, 20);
}

} // namespace

void writeEvening(Storybook& book)
{
    book.scene(warmAgain())
        .scene(singing())
        .cloud(thinkingOfMarshmallows(), {roastingWish(), overPlum})
        .scene(fillingTheSticks())
        .game("mainMovieClip", roastingGame())
        .cloud(thinkingOfSupper(), {supperWish(), overPlum})
        .game("mainAct", supperGame());
}

} // namespace studio::stories::camping
