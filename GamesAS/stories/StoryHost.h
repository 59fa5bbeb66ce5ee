#pragma once

#include "GamesAS/stories/Story.h"
#include "GamesAS/stories/StoryGameButtons.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::stories {

/// Walks a story clip frame by frame: it plays the scenes, runs the steps and ends with the victory clip.
///
/// Clips hold no sound, so a frame may have a soundtrack beside the clip: "Camping_Game/3.mp3" plays for as long as
/// "Camping_Game.clip" stands on frame 3.
class StoryHost : public GameModule {
public:
    StoryHost(Stage& stage, Story (*table)());

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    void followLifecycle();
    void handleActivate();
    void playMusic();

    /// Does what the table says for the frame that the clip stands on.
    void checkForGame();
    void playScene();
    void runStep(const StoryFrame& frame);
    void playSounds(const StoryFrame& frame);

    void scene_Finish();
    /// Goes on from a step that was finished or skipped.
    void GameComplete();
    /// Goes back from a step to the nearest earlier frame that is labelled "game", or else to the first.
    void GoToPreviousGame();
    void endStep();
    void goTo(int frame);
    void dropStep();
    void removeButtons();

    /// The closing scene has had its time.
    void FinalGameOver();
    void PlayVictoryAnim();
    /// The victory clip has loaded, and plays with these sounds.
    void loadAnim(const ClipPtr& clip, const std::vector<std::string>& cues);
    void reached_Last_Frame_Of_Victory_Animation();

    const Story m_story;
    /// The story clip.
    ClipPtr m_mainMc;
    Scope m_frame{m_game};
    StoryGameButtons m_buttons;
    /// The step that is running; null during a scene.
    std::unique_ptr<StoryMiniGame> m_genObj;
};

} // namespace pipkinvale::stories
