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
    void playMusic();

    /// Does what the table says for the frame that the clip stands on.
    void checkForGame();
    void playScene();
    void runStep(const StoryFrame& frame);
    void playSounds(const StoryFrame& frame);

    void scene_Finish();
    /// Ends the step, however it came to that.
    void GameComplete(int nextFrame);
    /// The nearest earlier frame that is labelled "game", or else the first.
    int previousGame() const;
    void goTo(int frame);
    void dropStep();
    void removeButtons();

    void PlayVictoryAnim();
    void afterVictory();

    const Story m_story;
    ClipPtr m_clip;
    Scope m_frame{m_game};
    StoryGameButtons m_buttons;
    std::unique_ptr<StoryMiniGame> m_step;
};

} // namespace pipkinvale::stories
