/*
 * Runs the rounds of a find-the-object game over the frames of one scene clip. Setting up a scene
 * rewinds its five objects and their stars and arms the taps; a tap sends the object to the next
 * star slot, and the landing fills that slot. The fifth landing starts the confetti, and the win
 * then leads on to the next frame or, for a clip of one frame, out of the game. Taps, flights and
 * find sounds belong to `m_scene`, which is closed between scenes, while the music belongs to
 * `m_game`.
 */
#include "GamesAS/sorting/hidden/HiddenStars.h"

#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

namespace pipkinvale::sorting {
namespace {

constexpr Duration flight = 400ms;
constexpr double landedScale = 0.4;
constexpr double sceneHeight = 1.01;
constexpr double handHeight = 0.12;
constexpr int emptySlot = 1;
constexpr int filledSlot = 2;

const std::string found = "CommonSounds/Sfx/SfxWindChime16.mp3";
const std::string cheer = "CommonSounds/emotions/Cheerkids1.mp3";
/// Sent when the last star is filled; nothing answers it.
constexpr const char* victoryEvent = "Play Victory Animation";

std::string numbered(const std::string& name, int number)
{
    return name + std::to_string(number);
}

} // namespace

void HiddenStars::setHome(const ClipPtr& clip, const std::string&)
{
    m_scenes = clip->child("bg");
    m_hand = clip->child("tapHand");
    m_hand->hide();
    m_hand->setIgnoresPointer(true);
    sounds().playBG(m_game, musicOf(*clip));
    layOutScene();
    m_confetti = clip->child("confety");
    m_confetti->hide();
    setGame();
}

void HiddenStars::removeAllStuff()
{
    sounds().stopAllSounds();
    m_game.close();
}

void HiddenStars::layOutScene()
{
    // Every scene keeps its proportions; all that matters in it lies within the middle of a 4:3 screen.
    Utilities::fillScreen(m_scenes, sceneHeight);
}

void HiddenStars::setGame()
{
    m_scene.close();
    AdsHandler::check_n_showBannerAd_forTop();
    m_scenes->gotoAndStop(m_currentFrameNo);
    m_activity = m_scenes->child("activity_mc");
    for (int k = 1; k <= objects; ++k) {
        Hidden& hidden = m_hidden[std::size_t(k - 1)];
        // The flying look repeats the object's digit: object 3 is `o3` and its look is `o33`.
        // Assigning the whole struct also clears `isFlying`, so the object can be tapped again.
        hidden = {.object = m_activity->child(numbered("o", k)), .flyingLook = m_activity->find(numbered("o", 11 * k))};
        if (hidden.flyingLook)
            hidden.flyingLook->hide();
        m_activity->child(numbered("star", k))->gotoAndStop(emptySlot);
        hidden.object->gotoAndStop(1);
        hidden.object->show();
        m_scene.onTap(hidden.object, [this, &hidden] { onClick(hidden); });
    }
    for (const char* name : {"monster", "monster1"})
        if (const ClipPtr character = m_activity->find(name))
            character->gotoAndStop(1);

    m_hand->show();
    m_hand->raise();
    Utilities::scalingHeight(m_hand, handHeight);
    Utilities::placeOnStage(m_hand, m_hidden[0].object->toStage({}));
    m_hand->gotoAndPlay(1);
}

void HiddenStars::onClick(Hidden& hidden)
{
    // A second tap on the same object would use up another slot, so one that is in flight or
    // already found is passed over.
    if (hidden.isFlying || !hidden.object->isVisible())
        return;
    hidden.isFlying = true;
    m_hand->hide();
    ClipPtr flier = hidden.object;
    if (hidden.flyingLook) {
        hidden.object->hide();
        flier = hidden.flyingLook;
        flier->show();
        flier->gotoAndPlay(1);
    }
    // Kept so that `land` can put the art back where the scene has it, ready for the next time
    // this frame is shown.
    const Point noted = flier->position();
    flier->raise();
    sounds().playSound(m_scene, found);

    // The slot is taken at the tap, not at the landing: an object tapped while the first still
    // flies to slot 1 gets slot 2.
    const int slot = m_n++;
    const ClipPtr star = m_activity->child(numbered("star", slot));
    m_scene.tween(flier, flight)
        .moveTo(star->position())
        .scaleTo(landedScale)
        .then([this, &hidden, flier, noted, slot] { land(hidden, flier, noted, slot); });
}

void HiddenStars::land(Hidden& hidden, const ClipPtr& flier, Point noted, int slot)
{
    flier->hide();
    flier->setPosition(noted);
    flier->setScale(1);
    hidden.object->hide();
    m_activity->child(numbered("star", slot))->gotoAndStop(filledSlot);
    // Flights all last equally long, so the object in the last slot is also the last to land.
    if (slot == objects) {
        m_stage.dispatch(victoryEvent);
        showConfety();
    }
}

void HiddenStars::showConfety()
{
    AdsHandler::hideBannerAd_forTop();
    m_rounds.win({.confetti = m_confetti,
                  .sound = cheer,
                  .spread = ConfettiSpread::AcrossHeight,
                  .confettiEnded =
                      [this] {
                          for (Hidden& hidden : m_hidden) {
                              hidden.object->show();
                              hidden.isFlying = false;
                          }
                      }},
                 [this] { callNext(); });
}

void HiddenStars::callNext()
{
    ++m_currentFrameNo;
    m_scene.close();
    if (m_scenes->totalFrames() == 1) {
        m_stage.dispatch(events::OnClickGameBackBtn);
        return;
    }
    // With three frames the number runs 1, 2, 3 and then 4, which becomes 1.
    if (m_currentFrameNo > m_scenes->totalFrames())
        m_currentFrameNo = 1;
    m_n = 1;
    setGame();
}

} // namespace pipkinvale::sorting
