/*
 * Gives the steps a common start, sounds and endings. start() stores the scope and the clip before
 * loadGame(), which may use both, and the endings all go through report() as events on the stage.
 */
#include "GamesAS/stories/StoryMiniGame.h"

#include "GamesAS/kit/RoundFrame.h"
#include "shell/shared/Game.h"
#include "shell/shared/Utilities.h"

#include <utility>

namespace pipkinvale::stories {

ClipPtr sceneOf(const Clip& story)
{
    // Either no child or a lowest child that is no clip ends in the exception, so callers never
    // get null.
    const ClipPtr scene = story.childCount() > 0 ? story.childAt(0)->asClip() : nullptr;
    if (!scene)
        throw MissingPart(story.sourcePath() + " has no scene on frame " + std::to_string(story.currentFrame()));
    return scene;
}

void fitScene(Scope&, const Clip& story)
{
    Utilities::fillScreen(sceneOf(story));
}

void StoryMiniGame::start(Scope& wholeStory, const ClipPtr& story)
{
    m_wholeStory = &wholeStory;
    m_story = story;
    loadGame(story);
}

void StoryMiniGame::finish()
{
    report(events::GameCompleted);
}

void StoryMiniGame::finishWithVictory()
{
    report(events::PlayVictoryAnim);
}

void StoryMiniGame::finishWithConfetti(const ClipPtr& confetti, const std::vector<std::string>& cues)
{
    for (const std::string& cue : cues)
        play(cue);
    // Hangs on `m_step`, so skipping the step during the confetti calls off this finish().
    playConfettiThrough(m_step, confetti, [this] { finish(); });
}

void StoryMiniGame::play(const std::string& sound)
{
    if (!sound.empty())
        sounds().playSound(wholeStory(), sound);
}

void StoryMiniGame::report(const char* event)
{
    // The flag is set before the dispatch, because the handlers run inside it: an ending that is
    // asked for meanwhile, or by a second tap, does nothing.
    if (!std::exchange(m_hasReported, true))
        stage().dispatch(event);
}

} // namespace pipkinvale::stories
