/*
 * Runs a story from its table. checkForGame() starts the scene or step for the clip's frame, and
 * when that ends goTo() closes the frame's scope, moves the clip and calls checkForGame() again.
 * What belongs to one frame hangs on `m_frame`, what outlasts it on `m_game`. The victory clip
 * serves both a finished step and the end of the story; whether `m_genObj` is set tells the two
 * apart.
 */
#include "GamesAS/stories/StoryHost.h"

#include "GamesAS/kit/RoundFrame.h"
#include "platform/core/Loop.h"
#include "platform/device/Device.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/Game.h"

namespace pipkinvale::stories {
namespace {

using enum Story::Banner;

/// A count at which an interstitial is always due.
constexpr int advertCount = 3;

struct VictoryClip {
    std::string file;
    std::vector<std::string> cues;
};

VictoryClip victoryClip(Story::StepVictory kind)
{
    if (kind == Story::StepVictory::Short)
        return {"victory.clip", {"CommonSounds/Sfx/SfxWindChime4.mp3"}};
    return {"victoryAnim.clip", {"CommonSounds/other sounds/BalloonBurst2.mp3", cheerSound}};
}

// Cuts the path at its last dot: "a/Camping_Game.clip" on frame 3 gives "a/Camping_Game/3.mp3".
std::string soundtrackOf(const Clip& story)
{
    const std::string& file = story.sourcePath();
    return file.substr(0, file.rfind('.')) + "/" + std::to_string(story.currentFrame()) + ".mp3";
}

} // namespace

StoryHost::StoryHost(Stage& stage, Story (*table)()) : GameModule(stage), m_story(table()) {}

void StoryHost::setHome(const ClipPtr& clip, const std::string&)
{
    m_mainMc = clip;
    m_mainMc->setName("story");
    m_mainMc->gotoAndStop(1);
    // Listens before the first frame starts and through all frames, since both a step and
    // FinalGameOver() ask for the victory clip by this event.
    m_game.onEvent(events::PlayVictoryAnim, [this] { PlayVictoryAnim(); });
    if (device().profile().processor == "ARM")
        followLifecycle();
    if (m_story.banner != Never)
        AdsHandler::check_n_showBannerAd_forTop();
    playMusic();
    checkForGame();
}

void StoryHost::removeAllStuff()
{
    // The step goes first, while `m_game`, which it was given as the scope of the whole story, is
    // still open.
    dropStep();
    m_game.close();
    sounds().stopAllSounds();
}

void StoryHost::followLifecycle()
{
    device().onActivate(m_game, [this] { handleActivate(); });
    if (m_story.silencesOnDeactivate)
        device().onDeactivate(m_game, [] { sounds().stopAllSounds(); });
}

void StoryHost::handleActivate()
{
    device().setKeepAwake(false);
    playMusic();
}

void StoryHost::playMusic()
{
    if (const std::string music = musicOf(*m_mainMc); !music.empty())
        sounds().playBG(m_game, music);
}

void StoryHost::checkForGame()
{
    const auto row = m_story.frames.find(m_mainMc->currentFrame());
    // A frame without a row gets a default StoryFrame, which has no step and so plays as a scene.
    const StoryFrame frame = row == m_story.frames.end() ? StoryFrame{} : row->second;
    if (frame.step)
        runStep(frame);
    else
        playScene();
    if (frame.dress)
        frame.dress(m_frame, *m_mainMc);
    playSounds(frame);
    if (frame.banner)
        AdsHandler::check_n_showBannerAd_forTop();
    // The wait hangs on `m_frame`, so leaving the last frame by Previous calls off the ending.
    if (m_mainMc->isOnLastFrame())
        m_frame.after(m_story.finalDelay, [this] { FinalGameOver(); });
}

void StoryHost::playScene()
{
    const ClipPtr scene = sceneOf(*m_mainMc);
    scene->gotoAndPlay(1);
    Utilities::fillScreen(scene);
    // Wrapped in once, so that a scene that reaches its last frame again does not report its end
    // twice.
    m_frame.atFrame(scene, scene->totalFrames(), m_frame.once<>([this] { scene_Finish(); }));
}

void StoryHost::runStep(const StoryFrame& frame)
{
    // The buttons come first: they lead on even from a step whose art is broken.
    const auto goOn = [this] { GameComplete(); };
    if (frame.buttons != StoryFrame::Buttons::PreviousOnly)
        m_buttons.addNextButton(goOn, frame.nextAt);
    if (frame.buttons != StoryFrame::Buttons::NextOnly)
        m_buttons.addPreviousButton([this] { GoToPreviousGame(); });
    // Both the listener and `m_genObj` are in place before start(), so a step that ends while it
    // is starting is still heard and can be dropped.
    m_frame.onEvent(events::GameCompleted, goOn);
    m_genObj = frame.step();
    m_genObj->start(m_game, m_mainMc);
}

void StoryHost::playSounds(const StoryFrame& frame)
{
    if (const std::string soundtrack = soundtrackOf(*m_mainMc); AssetLoader::exists(soundtrack))
        sounds().playSound(m_frame, soundtrack);
    // The wait hangs on `m_game`, so a cue still sounds if the child leaves before its delay is
    // up. The name is copied because `frame` is gone by then.
    if (!frame.cue.empty())
        m_game.after(frame.cueDelay, [this, cue = frame.cue] { sounds().playSound(m_game, cue); });
}

void StoryHost::scene_Finish()
{
    if (m_story.banner == UntilFrameEnds)
        AdsHandler::hideBannerAd_forTop();
    // On the last frame the clip stays where it is, and the timer set in checkForGame() brings the
    // victory.
    if (!m_mainMc->isOnLastFrame())
        goTo(m_mainMc->currentFrame() + 1);
}

void StoryHost::GameComplete()
{
    // The old step must go before goTo(), which may already start the next one; in the other order
    // the new step would be dropped.
    endStep();
    goTo(m_mainMc->currentFrame() + 1);
}

void StoryHost::GoToPreviousGame()
{
    // Each match replaces the one before, so the labels have to come in frame order. With "game"
    // on frames 2, 5 and 9 and the clip on 9, this gives 2, then 5. With no match it stays at 1.
    int found = 1;
    for (const Label& label : m_mainMc->labels())
        if (label.text == "game" && label.frame < m_mainMc->currentFrame())
            found = label.frame;
    endStep();
    goTo(found);
}

void StoryHost::endStep()
{
    if (m_story.banner != Never)
        AdsHandler::hideBannerAd_forTop();
    dropStep();
}

void StoryHost::goTo(int frame)
{
    // Closed before the clip moves, so that listeners and timers of the old frame cannot act on
    // the new one.
    m_frame.close();
    m_mainMc->gotoAndStop(frame);
    checkForGame();
}

void StoryHost::dropStep()
{
    removeButtons();
    if (!m_genObj)
        return;
    // The step may be the caller, still inside its own finish(), so it is closed and handed to
    // retire() instead of being reset here.
    m_genObj->removeAllStuff();
    retire(m_genObj);
}

void StoryHost::removeButtons()
{
    m_buttons.removeNextButton();
    m_buttons.removePreviousButton();
}

void StoryHost::FinalGameOver()
{
    m_stage.dispatch(events::PlayVictoryAnim);
}

void StoryHost::PlayVictoryAnim()
{
    // Without the buttons the child cannot leave the frame while the victory clip loads and plays.
    // With no step running this is the story's end, which takes the full clip whatever
    // `stepVictory` says.
    removeButtons();
    const VictoryClip victory = victoryClip(m_genObj ? m_story.stepVictory : Story::StepVictory::Full);
    AssetLoader::load(m_frame, victory.file, [this, victory](const ClipPtr& clip) { loadAnim(clip, victory.cues); });
}

void StoryHost::loadAnim(const ClipPtr& clip, const std::vector<std::string>& cues)
{
    const ClipPtr confetti = clip->child("confity");
    clip->setName("storyVictory");
    m_frame.attach(clip, m_stage.handle());
    Utilities::fillScreen(confetti);
    // These hang on `m_game`, so they can ring on when GameComplete() closes the frame.
    for (const std::string& cue : cues)
        sounds().playSound(m_game, cue);
    playConfettiThrough(m_frame, confetti, [this, clip] {
        clip->removeFromParent();
        reached_Last_Frame_Of_Victory_Animation();
    });
}

void StoryHost::reached_Last_Frame_Of_Victory_Animation()
{
    const auto leave = [this] { m_stage.dispatch(events::BackFromGames); };
    // A step that is still there means that the victory was its own, and the story goes on to the
    // next frame. Otherwise the story is over and the stage is told to go back, after the advert
    // call where the table allows one.
    if (m_genObj)
        GameComplete();
    else if (m_story.endsWithAdvertChance)
        mainScript().adsForGames(m_game, leave, advertCount);
    else
        leave();
}

} // namespace pipkinvale::stories
