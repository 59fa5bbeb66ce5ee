// At the hospital's front: the ambulance has brought Plum, who rides the last bit to the door in a wheelchair.

#include "studio/kit/Kit.h"
#include "studio/stories/Storybook.h"

namespace studio::stories::hospital {
namespace {

using namespace palette;

constexpr int vanOpen = 6;
constexpr int vanClosed = 7;
// All of it within a 4:3 screen.
constexpr Point vanPlace{-450, 210};
constexpr Point doorPlace{430, 215};
/// Where the wheelchair is parked, by the door.
constexpr Point parking{210, 250};
constexpr double hospitalX = 470;
/// Mango waits beside the door.
constexpr Point mangoPlace{592, ground};
constexpr double mangoScale = 0.62;

Art wheelchair()
{
    return picture("manual-wheelchair", 230);
}

Art rearDoor()
{
    return fill(box({-8, -95, 120, 190}, 18), white) + stroke(box({-8, -95, 120, 190}, 18), tint(red, 0.2), 8) +
           fill(box({30, -20, 44, 14}, 4), red) + fill(box({45, -35, 14, 44}, 4), red);
}

/// Frame 7 stands shut; frame 6 stands open, with the wheelchair let down beside it.
Clip ambulance()
{
    Clip van(vanClosed);
    van.add(widgets::groundShadow(460)).at(0, 150);
    van.add(picture("ambulance", 460));
    // The siren blinks while the ambulance waits.
    Clip siren(12);
    siren.add(glowAround({}, 70, tint(blue, 0.3), 0.9)).during(1, 6);
    van.add(siren).at(-40, -120).deaf();
    van.add(rearDoor()).at(215, 10).onFrame(vanOpen);
    van.add("wheelchair", wheelchair()).at(400, 75).onFrame(vanOpen);
    return van.stopAt(vanClosed);
}

Clip seated()
{
    Clip clip;
    // The chair's frame is in front, so Plum sits in it.
    clip.add(cast::portrait(cast::Plum, cast::cheering).scaled(0.42).at(0, -35));
    clip.add(wheelchair());
    return clip;
}

Cartoon hospitalFront()
{
    Cartoon game(scenery::town(1));
    game.add(picture("hospital", 720)).at(hospitalX, -60);
    // The wheelchair's place shines on the ground, so that the child sees where it goes.
    Clip spot(24);
    spot.add(fill(ellipse({}, 150, 40), tint(teal, 0.5).withAlpha(0.75))).loop(moves::pulse(0.08));
    spot.add(stroke(ellipse({}, 150, 40), white, 8));
    game.add("parking", spot).at(parking + Point{0, 100}).deaf();
    game.add("door", picture("door", 250)).at(doorPlace);
    game.play(Role(cast::Mango, mangoPlace, {}, mangoScale).does(Act::Wave));
    game.add("van", ambulance()).at(vanPlace);
    game.add("mon", seated()).at(parking);
    game.add("handMc", widgets::tappingHand()).at(vanPlace + Point{30, 40});
    return game;
}

/// The door opens for Plum, and Mango cheers.
Cartoon goingIn()
{
    Cartoon scene(scenery::town(1), 48);
    scene.add(picture("hospital", 720)).at(hospitalX, -60);
    scene.add(fill(box({-95, -120, 190, 240}, 12), tint(yellow, 0.6))).at(doorPlace);
    scene.add(picture("door", 250)).at(doorPlace + Point{-150, 0}).scaled(0.5, 1);
    scene.add(ambulance()).at(vanPlace);
    scene.add(seated()).move(1, 40, moves::slide(parking, doorPlace + Point{0, 30}, Ease::QuadInOut));
    scene.play(Role(cast::Mango, mangoPlace, {}, mangoScale).does(Act::Cheer));
    return scene.hear(1, effect(Effect::Creak)).hear(30, effect(Effect::Chime));
}

void cook(Studio& studio)
{
    Storybook book("HospitalEntry");
    book.game("hospital", hospitalFront()).scene(goingIn());
    book.write(studio);

    studio.sound("objectpicksound.mp3", effect(Effect::PickUp));
    studio.sound("Sounds/ambulance door close.mp3", effect(Effect::Thud).then(effect(Effect::Siren).quieter(8)));
    studio.sound("Sounds/wheelchair drop impact.mp3", effect(Effect::Drop).then(effect(Effect::Chime).quieter(4)));
}

const Recipe recipe{"HospitalEntry", cook};

} // namespace
} // namespace studio::stories::hospital
