/*
 * Plays the last chapter, from the dinosaurs' visit to the campers' good night, and hands it to
 * the book in order, with the bedtime game between the walk to the tent and the view inside it.
 * The visitors keep their places and size from one fireside scene to the next. Much of the timing
 * is counted from a few frames, such as the arrival, and the sounds have frames of their own to be
 * kept in step.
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

// The dinosaurs' places are shared so that they do not jump between their visit and the scene
// where they grow sleepy.
constexpr Point fernsPlace{385, 490};
constexpr Point puddlesPlace{550, 350};
constexpr double dinoScale = 0.72;
// The dinosaurs take up the ground around mango's usual place, so mango sits on plum's other side
// in those scenes.
constexpr Point besidePlum{-520, 450};

Cartoon theVisitors()
{
    constexpr int arrival = 52;
    Cartoon scene = byTheFire(150);
    const cast::Acting full = holding({.leftArm = -40,
                                       .rightArm = -40,
                                       .armsInFront = true,
                                       .mouth = Mouth::Lick,
                                       .eyes = Eyes::Happy,
                                       .squash = 0.08});
    scene.play(mangoAt(besidePlum).does(full, arrival + 14).does(Act::Surprised).does(Act::Clap));
    scene.play(plumAt().does(full, arrival + 12).does(Act::Surprised).says("Hello, dinosaurs!", 50, Act::Wave));
    // Puddle is added first, so Fern, who stands lower on the page, is painted in front.
    for (auto [dino, place, first] :
         {std::tuple{Dino::Puddle, puddlesPlace, arrival - 8}, {Dino::Fern, fernsPlace, arrival - 16}}) {
        // Fern hops in from 36 to 72 and Puddle from 44 to 80. The wakeful clip ends 24 frames
        // after landing and the happy drawing takes over on the next, 97 for Fern and 105 for
        // Puddle, so there is neither a gap nor a double.
        const int landed = first + 36;
        scene.add(wakeful(dino))
            .at(place)
            .scaled(dinoScale)
            .during(first, landed + 24)
            .move(first, landed, moves::hop({1050, 0}, {}, 110, 3));
        scene.add(dinosaur(dino, Mood::Happy)).at(place).scaled(dinoScale).from(landed + 25).loop(moves::bounce(40, 3));
    }
    return scene.hear(32, effect(Effect::Burp).quieter(4))
        .hear(arrival - 4, effect(Effect::Boing).quieter(4))
        .hear(arrival + 12, call(Animal::Dinosaur).pitched(8));
}

Cartoon thinkingOfBed()
{
    Cartoon scene = byTheFire();
    scene.playInTurns({mangoAt(besidePlum).does(Act::Idle), plumAt().does(wondering(), 48)});
    scene.add(sleepy(Dino::Puddle)).at(puddlesPlace).scaled(dinoScale);
    scene.add(sleepy(Dino::Fern)).at(fernsPlace).scaled(dinoScale);
    return scene.hear(14, voice("The dinosaurs are sleepy."));
}

Clip bedWish()
{
    Clip wish;
    wish.add(tuckedIn(Dino::Fern)).at(-110, 0).scaled(0.38);
    wish.add(tuckedIn(Dino::Puddle)).at(110, 0).scaled(0.38);
    return wish;
}

Cartoon offToBed()
{
    Cartoon scene = camp(Hour::Night, 116);
    scene.play(Role(mango, {590, 250}, camper(mango), 0.75).does(Act::Wave));
    for (auto [dino, start, first] :
         {std::tuple{Dino::Puddle, Point{250, 300}, 30}, {Dino::Fern, Point{-40, 300}, 12}}) {
        // Each dinosaur is placed at the tent and its hop begins at an offset, (700, 30) for
        // Puddle. It is painted over the tent, so going inside is shown by shrinking over the last
        // 30 frames of the walk and then fading for 10. Puddle is gone by 106, before the scene
        // ends on 116.
        const int inside = first + 66;
        scene.add(sleepy(dino))
            .at(tentPlace)
            .scaled(dinoScale)
            .during(1, inside + 10)
            .move(first, inside, moves::hop(start - tentPlace, {}, 50, 5))
            .key(inside - 30, {})
            .key(inside, {.scale = 0.55})
            .move(inside, inside + 10, moves::fadeOut());
    }
    // The fire goes in after the dinosaurs, so Puddle passes behind it on the way to the tent.
    lightFire(scene);
    scene.play(plumAt({440, 520}).says("Time for bed!", 40, Act::PointLeft).does(Act::Wave));
    return scene.hear(44, effect(Effect::Footsteps, 2).quieter(6)).hear(88, effect(Effect::Zip));
}

Cartoon sweetDreams()
{
    Cartoon scene(insideTheTent(), 104);
    scene.add(tuckedIn(Dino::Fern)).at(-320, 10);
    // Puddle's clip starts 25 frames in, so that the two sleepers do not breathe and snore in
    // step.
    scene.add(tuckedIn(Dino::Puddle)).at(320, 10).startingAt(25);
    scene.add(picture("teddy-bear", 190))
        .at(-400, 40)
        .rotated(-10)
        .from(22)
        .move(22, 40, moves::hop({400, 300}, {}, 260));
    scene.add(picture("teddy-bear", 190).tinted(white, 0.35))
        .at(400, 40)
        .rotated(10)
        .from(34)
        .move(34, 52, moves::hop({-400, 300}, {}, 260));
    cast::Costume nightwear{.hat = cast::nightcap(), .shadow = false};
    scene.play(
        Role(plum, {0, 530}, nightwear).does(Act::PopUp).does(Act::Jump, 32).says("Sweet dreams!", 50, Act::Wave));
    // The last heart starts on 72 and is gone by 102, just inside the scene's 104 frames.
    floatUp(scene, std::vector(3, fill(heart({}, 80), red)), {0, 60}, 52, 10);
    return scene.hear(38, effect(Effect::Squeak).quieter(5)).hear(50, effect(Effect::Squeak, 1).quieter(5));
}

Cartoon goodNight()
{
    Cartoon scene = byTheFire(144);
    // The dinosaurs are not drawn here; the snores above the tent tell that they sleep inside.
    scene.add(widgets::snores()).scaled(0.62).at(tentPlace + Point{60, -330});
    scene.play(Role(plum, plumsPlace, {.hat = cast::nightcap()}).does(Act::Sleep));
    scene.play(Role(mango, mangosPlace, {.hat = cast::nightcap(teal)}).does(Act::Wave));
    const Art shootingStar =
        fill(polygon({{0, -16}, {-300, 0}, {0, 16}}), white.withAlpha(0.5)) + widgets::goldStar(70);
    scene.add(shootingStar)
        .rotated(14)
        .during(1, 36)
        .move(1, 36, moves::slide({-800, -500}, {500, -180}, Ease::Linear))
        .move(1, 5, moves::fadeIn())
        .move(28, 36, moves::fadeOut());
    return scene.hear(1, call(Animal::Owl).quieter(4)).hear(80, voice("Good night!"));
}

} // namespace

void writeNight(Storybook& book)
{
    book.scene(theVisitors())
        .cloud(thinkingOfBed(), {bedWish(), overPlum})
        .scene(offToBed())
        .game("mainMovieClip", bedtimeGame())
        .scene(sweetDreams())
        .scene(goodNight());
}

} // namespace studio::stories::camping
