/*
 * Lays out the camping story as numbered frames in which cloud scenes alternate with five games;
 * every entry has either a step to play or a sound cue.
 */
#include "GamesAS/stories/camping/Camping_Game.h"

#include "GamesAS/stories/CloudScene.h"
#include "GamesAS/stories/camping/FeedTheMonster.h"
#include "GamesAS/stories/camping/TentMaking.h"
#include "GamesAS/stories/camping/WoodFire.h"
#include "GamesAS/stories/camping/burnMarshMello.h"
#include "GamesAS/stories/camping/dinoSleep.h"

namespace pipkinvale::stories {

Story Camping_Game()
{
    using enum StoryFrame::Buttons;
    const StepMaker cloud = step<CloudScene>(PlayCloudScene);
    // The numbers rise but skip some frames, such as 3 and 5, which have no entry. A cheer comes
    // on the frame right after WoodFire, FeedTheMonster and dinoSleep; TentMaking and
    // burnMarshMello have no such cue.
    return {.finalDelay = 900ms,
            .frames = {
                {2, {.step = cloud, .buttons = NextOnly}},
                {4, {.step = step<TentMaking>(), .buttons = NextOnly, .banner = true}},
                {6, {.step = cloud, .banner = true}},
                {8, {.step = step<WoodFire>(), .banner = true}},
                {9, {.cue = cheerSound}},
                {11, {.step = cloud, .banner = true}},
                {13, {.step = step<burnMarshMello>(), .banner = true}},
                {14, {.step = cloud}},
                {15, {.step = step<FeedTheMonster>()}},
                {16, {.cue = cheerSound}},
                {17, {.step = cloud}},
                {19, {.step = step<dinoSleep>(), .banner = true}},
                {20, {.cue = cheerSound}},
            }};
}

} // namespace pipkinvale::stories
