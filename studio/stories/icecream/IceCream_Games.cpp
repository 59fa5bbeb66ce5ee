// Minty and Sunny on a hot day: two ice-cream trucks come down the street, and they serve cones and sundaes to
// the monsters who queue, and then pay the driver for their own.

#include "studio/kit/Kit.h"
#include "studio/kit/things/Vehicles.h"
#include "studio/stories/Storybook.h"
#include "studio/stories/icecream/Games.h"
#include "studio/stories/icecream/Parlour.h"

namespace studio::stories::icecream {
namespace {

using namespace palette;

constexpr Point overMinty{-250, -70};
/// The frames on which the thought clouds are ready for a tap, as the story's steps expect them.
constexpr int hotDayTap = 92;
constexpr int truckTap = 76;
constexpr int conesTap = 83;
constexpr int payTap = 35;
/// How long a thought cloud takes to puff up.
constexpr int cloudFrames = 26;

/// A thought cloud that the scene shows from its frame `first`, and that then waits, still, for its tap.
Clip thought(Piece wish, Point thinker)
{
    Clip cloud = thoughtCloud({.wish = std::move(wish), .thinker = thinker, .centre = thinker + Point{400, -160}});
    return cloud.stopAt(cloud.frames());
}

/// Each role acts until the cloud is ready; from then on the monsters wait below it in turns, as `waiting` has it.
void actThenWait(Cartoon& scene, const std::vector<Role>& acting, const std::vector<Role>& waiting, int from)
{
    for (const Role& role : acting)
        scene.play(role).during(1, from - 1);
    scene.playInTurns(waiting, from);
}

Art coneOfTwo(Color top, Color bottom)
{
    return cone(1).at(0, 0) + scoop(2).tinted(bottom, 0.6).at(0, -45) + scoop(1).tinted(top, 0.4).at(0, -118) +
           topping(1).at(0, -190);
}

Art sundae()
{
    return glass(2) + scoop(1).at(0, -45) + scoop(2).at(0, -118) + scoop(3).at(0, -190) + drizzle(1).at(0, -242) +
           topping(1).at(0, -262);
}

/// It throbs with the heat in eight sizes, each held for a quarter of a second: a sun that changed size on every beat
/// would be filled afresh on every beat, while one that holds a size is kept as a picture, and reused on every loop.
Clip sun()
{
    Clip clip;
    clip.add(waitingBeatOf(Clip::looping(scenery::sun().scaled(1.3), 48, moves::stepped(moves::pulse(0.05), 8))));
    return clip;
}

Cartoon hotDay()
{
    constexpr int frames = hotDayTap + 8;
    Cartoon scene(street(0), frames);
    scene.add(sun()).at(560, -380).deaf();
    actThenWait(
        scene,
        {Role(minty, {-1150, ground}).walksTo(-250, 48).does(Act::Sway, 20).says("So hot!", 24),
         Role(sunny, {-1450, ground}).walksTo(170, 56).does(Act::Sway)},
        {Role(minty, {-250, ground}).does(mirrored(wondering()), 48), Role(sunny, {170, ground}).does(Act::Sway)},
        hotDayTap);
    scene.add("cloudMc", thought(things::iceCreamTruck().scaled(1.7).at(0, 10), overMinty))
        .from(hotDayTap - cloudFrames + 1);
    return scene.hear(1, effect(Effect::Footsteps).quieter(6));
}

Cartoon truckArrives()
{
    constexpr int frames = truckTap + 8;
    Cartoon scene(street(0), frames);
    scene.add(sun()).at(560, -380).deaf();
    // It drives up and parks, so that it stands still while the cloud waits for its tap.
    constexpr int parks = 45;
    scene.add(drivingTruck(pink, 0, 48))
        .at(280, ground)
        .scaled(0.85)
        .during(1, parks - 1)
        .move(1, parks - 1, moves::slide({1500, 0}, {}, Ease::QuadOut));
    scene.add(truck(pink, 0)).at(280, ground).scaled(0.85).from(parks);
    actThenWait(
        scene,
        {Role(minty, {-250, ground}).does(Act::Surprised, 14).does(Act::Jump, 30).does(Act::Cheer),
         Role(sunny, {-520, ground}).does(Act::Cheer, 40).does(Act::Clap)},
        {Role(minty, {-250, ground}).does(mirrored(wondering()), 48), Role(sunny, {-520, ground}).does(Act::Clap)},
        truckTap);
    scene.add("cloudMc", thought(coneOfTwo(pink, cream), overMinty)).from(truckTap - cloudFrames + 1);
    return scene.hear(1, effect(Effect::Engine, 3).lasting(1.8).quieter(4));
}

Cartoon toTheCounter()
{
    Cartoon scene(street(0), 80);
    scene.add(truck(pink, 0)).at(280, ground).scaled(0.85);
    cast::Costume chef;
    chef.hat = cast::chefHat();
    scene.play(Role(minty, {-250, ground}, chef).walksTo(120, 30).does(Act::Wave));
    scene.play(Role(sunny, {-590, ground}).does(Act::PointRight, 40).does(Act::Clap));
    scene.play(Role(coneCustomer, {-1250, ground}).walksTo(-300, 50).does(Act::Hungry));
    return scene.hear(1, effect(Effect::Footsteps, 1).quieter(6))
        .hear(54, voice("Ice cream, please!", Speaker::RoundMonster));
}

Cartoon conesDone()
{
    constexpr int frames = conesTap + 8;
    Cartoon scene(street(2), frames);
    scene.add(truck(pink, 0)).at(300, ground).scaled(0.85);
    cast::Costume withCone;
    withCone.leftHand = coneOfTwo(pink, cream).scaled(0.55);
    actThenWait(scene,
                {Role(coneCustomer, {-560, ground}, withCone).does(Act::Cheer, 40).does(Act::Sway),
                 Role(minty, {-200, ground}).does(Act::Clap, 50).does(Act::Idle)},
                {Role(coneCustomer, {-560, ground}, withCone).does(Act::Sway),
                 Role(minty, {-200, ground}).does(mirrored(wondering()), 48)},
                conesTap);
    scene.add("cloudMc", thought(sundae().scaled(0.8).at(0, 70), overMinty)).from(conesTap - cloudFrames + 1);
    return scene.hear(4, effect(Effect::Slurp)).hear(30, voice("Yummy!", Speaker::RoundMonster));
}

Cartoon secondTruck()
{
    Cartoon scene(street(2), 84);
    scene.add(truck(pink, 0)).at(-360, ground).scaled(0.7);
    scene.add(drivingTruck(blue, 1, 48))
        .at(360, ground)
        .scaled(0.7)
        .move(1, 44, moves::slide({1500, 0}, {}, Ease::QuadOut));
    scene.play(Role(sundaeCustomer, {-1250, ground}).walksTo(-60, 56).does(Act::Hungry));
    return scene.hear(1, effect(Effect::Engine, 4).lasting(1.8).quieter(4))
        .hear(50, effect(Effect::Horn, 4).quieter(4));
}

Cartoon allServed()
{
    constexpr int frames = payTap + 9;
    Cartoon scene(street(1), frames);
    scene.add(truck(pink, 0)).at(-360, ground).scaled(0.7);
    scene.add(truck(blue, 1)).at(360, ground).scaled(0.7);
    actThenWait(
        scene, {Role(minty, {-150, ground}).does(Act::Hungry), Role(sunny, {-500, ground}).does(Act::Hungry)},
        {Role(minty, {-150, ground}).does(mirrored(wondering()), 48), Role(sunny, {-500, ground}).does(Act::Hungry)},
        payTap);
    Clip wish;
    wish.add(icecream::wallet().scaled(0.8)).at(-40, 110);
    wish.add(banknote().scaled(0.8)).at(60, 20);
    wish.add(coin()).at(-120, 20);
    scene.add("cloudMc", thought(wish, {-150, -70})).from(payTap - cloudFrames + 1);
    return scene.hear(2, voice("We want ice cream too!"));
}

Cartoon toPay()
{
    Cartoon scene(street(1), 72);
    scene.add(truck(orange, 1)).at(-380, ground - 60).scaled(0.85);
    cast::Costume purse;
    purse.rightHand = icecream::wallet().scaled(0.4);
    scene.play(Role(minty, {-1200, ground}, purse).walksTo(-300, 44).does(Act::Cheer));
    scene.play(Role(sunny, {-1450, ground}).walksTo(-620, 50).does(Act::Idle));
    return scene.hear(1, effect(Effect::Footsteps).quieter(6));
}

Cartoon goodbye()
{
    Cartoon scene(street(0), 120);
    scene.add(sun()).at(560, -380).deaf();
    scene.add(drivingTruck(pink, 0, 120))
        .at(-360, ground)
        .scaled(0.7)
        .move(30, 110, moves::slide({}, {2600, 0}, Ease::QuadIn));
    scene.add(drivingTruck(blue, 1, 120))
        .at(360, ground)
        .scaled(0.7)
        .move(20, 100, moves::slide({}, {2600, 0}, Ease::QuadIn));
    cast::Costume mintyCone, sunnyCone;
    mintyCone.rightHand = coneOfTwo(teal, pink).scaled(0.55);
    sunnyCone.leftHand = sundae().scaled(0.45);
    scene.play(Role(minty, {-420, ground + 60}, mintyCone).does(Act::Wave, 60).does(Act::Sway));
    scene.play(Role(sunny, {80, ground + 60}, sunnyCone).does(Act::Jump, 40).does(Act::Wave));
    return scene.hear(30, effect(Effect::Engine, 2).lasting(2.5).quieter(6)).hear(64, voice("Yummy!"));
}

void cook(Studio& studio)
{
    Storybook book("IceCream_Games");
    book.music(storyMusic(1));
    book.scene(hotDay())
        .scene(truckArrives())
        .scene(toTheCounter())
        .game("sc", servingCones())
        .scene(conesDone())
        .scene(secondTruck())
        .game("sc", servingSundaes())
        .scene(allServed())
        .scene(toPay())
        .game("sc", payingTheDriver())
        .scene(goodbye());
    book.write(studio);

    studio.sound("CommonSounds/Sfx/wrong.mp3", effect(Effect::Wrong, 3).quieter(3));
    studio.sound("CommonSounds/other sounds/common laugh orange(HB_Sc3 Orange_part2).mp3",
                 effect(Effect::Giggle, 2).then(effect(Effect::Giggle, 3), 0.05));
}

const Recipe recipe{"IceCream_Games", cook};
const Cover cover{"GV_storygames", "IceCream_Games", [] {
                      return truck(pink, 0).scaled(0.42).at(-120, 200) +
                             coneOfTwo(pink, cream).scaled(1.1).at(210, 130) +
                             cast::portrait(coneCustomer, cast::cheering).scaled(0.55).at(-200, 180);
                  }};

} // namespace
} // namespace studio::stories::icecream
