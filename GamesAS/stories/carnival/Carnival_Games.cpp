/*
 * Lays out the carnival story as numbered frames in which cloud scenes alternate with four games;
 * every entry has either a step to play or a sound cue.
 */
#include "GamesAS/stories/carnival/Carnival_Games.h"

#include "GamesAS/stories/CloudScene.h"
#include "GamesAS/stories/carnival/DragDropCoins.h"
#include "GamesAS/stories/carnival/DragToCollect.h"
#include "GamesAS/stories/carnival/MakeYourCandy.h"
#include "GamesAS/stories/carnival/WhackMole.h"

namespace pipkinvale::stories {

Story Carnival_Games()
{
    using enum StoryFrame::Buttons;
    const StepMaker cloud = step<CloudScene>(PlayCloudScene);
    // A cheer comes on the frame right after each of the first three games, but MakeYourCandy, the
    // last entry, has none. Its nextAt is written 7.0 / 8 because 7 / 8 in whole numbers would be
    // 0.
    return {.finalDelay = 150ms,
            .frames = {
                {2, {.step = cloud, .buttons = NextOnly}},
                {4, {.step = step<DragDropCoins>(), .buttons = NextOnly}},
                {5, {.cue = cheerSound}},
                {6, {.step = cloud, .banner = true}},
                {8, {.step = step<DragToCollect>(), .banner = true}},
                {9, {.cue = cheerSound}},
                {10, {.step = cloud}},
                {12, {.step = step<WhackMole>()}},
                {13, {.cue = cheerSound}},
                {14, {.step = cloud, .banner = true}},
                {16, {.step = step<MakeYourCandy>(), .nextAt = 7.0 / 8, .banner = true}},
            }};
}

} // namespace pipkinvale::stories
