/*
 * Builds the game in which two dinosaurs are zipped into their sleeping bags. Each bed holds a
 * sleeper with two frames, awake and dozing off, and a bag whose frames run from open to closed.
 * Both start stopped, and their names and labels are the handles by which the game moves them.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/camping/Camp.h"
#include "studio/stories/camping/Dinosaurs.h"
#include "studio/stories/camping/Tasks.h"

namespace studio::stories::camping {
namespace {

using namespace palette;

Clip dozingOff(Dino dino)
{
    // Yawning lasts to frame 24 and drowsiness to 35. The sleeping picture starts on 36, one frame
    // before the label, so it is already there when the clip is entered at "sleep".
    constexpr int sleep = 37;
    constexpr int frames = sleep + 23;
    Clip clip(frames);
    clip.add(dinosaurInBed(dino, Mood::Yawning)).during(1, 24).loop(moves::bob(8));
    clip.add(dinosaurInBed(dino, Mood::Drowsy)).during(25, sleep - 2);
    clip.add(waitingBeatOf(Clip::looping(dinosaurInBed(dino, Mood::Asleep), 60, moves::bob(6)))).from(sleep - 1);
    clip.add(widgets::snores()).scaled(0.62).at(170, -310).from(sleep - 1).deaf();
    return clip.label(sleep, "sleep");
}

Clip sleepingBag(Dino dino)
{
    constexpr int frames = 91;
    Clip clip(frames);
    // A new drawing every second frame, 46 in all, from 0 on frame 1 to fully closed on frame 91.
    // std::min keeps the last one inside the clip.
    for (int frame = 1; frame <= frames; frame += 2)
        clip.add(bagFront(dino, (frame - 1.0) / (frames - 1))).during(frame, std::min(frame + 1, frames)).deaf();

    // No finger keeps pace with the pull, so the zip answers all over the bag; the window keeps that off the face.
    Clip zip(24);
    zip.add(touchArea(box({-240, -400, 480, 900})));
    zip.add(zipPull()).loop(moves::wobble(9));
    clip.add("zip", zip).move(1, frames, moves::slide(zipPlace(0), zipPlace(1), Ease::Linear));
    if (dino == Dino::Fern)
        clip.add("tapHand2", widgets::tappingHand()).at(zipPlace(0));
    // The game takes the bag for closed from this frame on.
    return clip.label(frames - 1, "closed").confineTo(box({-240, -110, 480, 610}));
}

Clip bed(Dino dino)
{
    // The eyes are shut for the last 3 frames of each round. The different lengths keep the two
    // dinosaurs from blinking together.
    Clip awake(dino == Dino::Fern ? 60 : 75);
    awake.add(dinosaurInBed(dino, Mood::Awake)).during(1, awake.frames() - 3);
    awake.add(dinosaurInBed(dino, Mood::Asleep)).from(awake.frames() - 2);

    Clip sleeper(2);
    sleeper.add(touchArea(box({-215, -420, 430, 330})));
    sleeper.add(waitingBeatOf(Clip::looping(awake, 48, moves::bob(5)))).onFrame(1);
    sleeper.add("d", dozingOff(dino)).onFrame(2);

    Clip group;
    group.add(bedding(dino));
    group.add("dino", sleeper.stopAt(1));
    // Stopped, so that the bag does not zip itself up.
    group.add("blanket", sleepingBag(dino)).stopped();
    return group;
}

} // namespace

Cartoon bedtimeGame()
{
    Cartoon game(insideTheTent());
    game.add("dino1", bed(Dino::Fern)).at(-320, 10);
    game.add("dino2", bed(Dino::Puddle)).at(320, 10);
    game.add("tapHand", widgets::tappingHand());
    return asTask(game, "Zip up the sleeping bags!");
}

} // namespace studio::stories::camping
