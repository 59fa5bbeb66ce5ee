#include "GamesAS/stories/house/Housebuilder_Game.h"

#include "GamesAS/stories/CloudScene.h"
#include "GamesAS/stories/house/CutTheWood.h"
#include "GamesAS/stories/house/Decoration_Drag_StGm.h"
#include "GamesAS/stories/house/Decoration_Tap_StGm_HouseBuilder.h"
#include "GamesAS/stories/house/Digging.h"
#include "GamesAS/stories/house/houseColoring.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

/// The frame of the scene on frame 7 at which the house gets its parts, and the one before it, which shows twice.
constexpr int builtFrame = 11;
/// Frame 13's scene shows its house dressed from this frame on, and never shows its first frame.
constexpr int dressedFrom = 2;

const std::vector<std::string> decorationVoices{"CommonSounds/emotions/AhhaBoy1.mp3",
                                                "CommonSounds/emotions/Cheerkids1.mp3"};

/// The site, behind the work of the digging and the sawing, which lays itself out.
void fitSite(Scope&, const Clip& story)
{
    Utilities::fillScreen(sceneOf(story));
}

ClipPtr sceneHouse(const Clip& story)
{
    return sceneOf(story)->child("mainMovieClip.House");
}

} // namespace

Story Housebuilder_Game()
{
    using enum StoryFrame::Buttons;
    const auto parts = std::make_shared<HouseParts>();

    // The scene stops a frame short of the finished house, puts the parts on and plays on.
    const auto finishHouse = [parts](Scope& frame, const Clip& story) {
        const ClipPtr scene = sceneOf(story);
        frame.atFrame(scene, builtFrame, frame.once<>([scene, parts] {
            scene->gotoAndStop(builtFrame - 1);
            dressHouse(*scene->child("mainMovieClip.House"), *parts, Walls::AsDrawn);
            scene->play();
        }));
    };
    const auto showFinishedHouse = [parts](Scope&, const Clip& story) {
        const ClipPtr scene = sceneOf(story);
        scene->gotoAndStop(dressedFrom);
        dressHouse(*sceneHouse(story), *parts, Walls::Matched);
        scene->gotoAndPlay(dressedFrom + 1);
    };
    const auto dressColouring = [parts](Scope&, const Clip& story) {
        dressHouse(*story.child("normalHouse"), *parts, Walls::AsDrawn);
        for (const char* house : {"coloringHouse", "coloringHouse2"})
            dressHouse(*story.child(house), *parts, Walls::Matched);
    };
    const auto dressGarden = [parts](Scope&, const Clip& story) {
        dressHouse(*story.child("mainMovieClip.House"), *parts, Walls::Matched);
    };

    return {.finalDelay = 1500ms,
            .endsWithAdvertChance = false,
            .banner = Story::Banner::Never,
            .silencesOnDeactivate = true,
            .frames = {
                {2, {.step = step<CloudScene>(PlayCloudSceneMoon), .buttons = NextOnly}},
                {4, {.step = step<Digging>(), .buttons = NextOnly, .dress = fitSite}},
                {5, {.step = step<CutTheWood>(), .dress = fitSite}},
                {6, {.cue = cheerSound}},
                {7, {.dress = finishHouse}},
                {8, {.step = step<Decoration_Tap_StGm_HouseBuilder>(parts)}},
                {9, {.cue = cheerSound}},
                {11, {.step = step<houseColoring>(), .dress = dressColouring}},
                {12, {.step = step<CloudScene>(PlayCloudSceneMoon)}},
                {13, {.dress = showFinishedHouse}},
                {14, {.step = step<Decoration_Drag_StGm>(decorationVoices, 3), .dress = dressGarden}},
                {16, {.step = step<CloudScene>(PlayCloudSceneHouseBuilder)}},
                {18, {.step = step<Decoration_Drag_StGm>(decorationVoices, 6)}},
            }};
}

} // namespace pipkinvale::stories
