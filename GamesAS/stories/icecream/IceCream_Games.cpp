/*
 * Builds the ice-cream story as one table: an entry ties a frame number to what that frame has of
 * a step, a choice of buttons and a sound cue. Nothing plays here; the function only returns the
 * description, and cloudFrom() gives the cloud frames their makers.
 */
#include "GamesAS/stories/icecream/IceCream_Games.h"

#include "GamesAS/stories/CloudScene.h"
#include "GamesAS/stories/icecream/GiveMoney.h"
#include "GamesAS/stories/icecream/IceCreamTruck.h"

namespace pipkinvale::stories {
namespace {

constexpr const char* truckHorn = "CommonSounds/vehicle/TruckHorn1.mp3";
constexpr Duration hornDelay = 500ms;

/// A thought cloud that takes its tap from this frame of its scene on.
StepMaker cloudFrom(int sceneFrame)
{
    return step<CloudScene>(PlaySceneIcecream(sceneFrame));
}

} // namespace

Story IceCream_Games()
{
    using enum StoryFrame::Buttons;
    // Frame numbers need not run on: 3, 6 and 9 have no entry. Frame 11 has a cue but no step, and
    // the entries from 5 on leave their buttons at the default.
    return {.finalDelay = 1400ms,
            .stepVictory = Story::StepVictory::Short,
            .banner = Story::Banner::Never,
            .silencesOnDeactivate = true,
            .frames = {
                {1, {.step = cloudFrom(92), .buttons = NextOnly}},
                {2, {.step = cloudFrom(76), .buttons = NextOnly, .cue = truckHorn, .cueDelay = hornDelay}},
                {4, {.step = step<IceCreamTruck>(IceCreamTruckNormal), .buttons = NextOnly}},
                {5, {.step = cloudFrom(83)}},
                {7, {.step = step<IceCreamTruck>(IceCreamTruckSundae)}},
                {8, {.step = cloudFrom(35)}},
                {10, {.step = step<GiveMoney>()}},
                {11, {.cue = truckHorn, .cueDelay = hornDelay}},
            }};
}

} // namespace pipkinvale::stories
