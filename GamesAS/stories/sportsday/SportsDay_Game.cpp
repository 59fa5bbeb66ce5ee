/*
 * Builds the table that describes the sports day story. Each numbered frame may have a step to
 * run, a spoken cue, or neither, with its own buttons, dress and banner. The four games come in as
 * template arguments to step, so this is where they are tied to their frames.
 */
#include "GamesAS/stories/sportsday/SportsDay_Game.h"

#include "GamesAS/stories/CloudScene.h"
#include "GamesAS/stories/sportsday/Roro_RelayGame.h"
#include "GamesAS/stories/sportsday/basketball.h"
#include "GamesAS/stories/sportsday/collectFruits.h"
#include "GamesAS/stories/sportsday/swipeRopeLeftAndRight.h"

namespace pipkinvale::stories {
namespace {

// The frame number becomes part of the file name: 6 gives SportsDay_frame6.mp3.
std::string voice(int frame)
{
    return "SWFandMusic/StoryGames/Music/SportsDay_frame" + std::to_string(frame) + ".mp3";
}

} // namespace

Story SportsDay_Game()
{
    using enum StoryFrame::Buttons;
    // One maker serves frames 2, 5, 10 and 14.
    const StepMaker cloud = step<CloudScene>(PlayCloudSceneMoon);
    return {.finalDelay = 1500ms,
            .endsWithAdvertChance = false,
            .banner = Story::Banner::UntilFrameEnds,
            .silencesOnDeactivate = true,
            .frames = {
                {2, {.step = cloud, .buttons = NextOnly, .banner = true}},
                {4, {.step = step<Roro_RelayGame>(), .buttons = NextOnly, .dress = fitScene, .banner = true}},
                {5, {.step = cloud, .banner = true}},
                {6, {.cue = voice(6), .banner = true}},
                {8, {.step = step<basketball>(), .banner = true}},
                {9, {.cue = voice(9), .banner = true}},
                {10, {.step = cloud, .banner = true}},
                {12, {.step = step<collectFruits>(), .dress = fitScene, .banner = true}},
                {13, {.banner = true}},
                {14, {.step = cloud, .banner = true}},
                {16, {.step = step<swipeRopeLeftAndRight>(), .banner = true}},
            }};
}

} // namespace pipkinvale::stories
