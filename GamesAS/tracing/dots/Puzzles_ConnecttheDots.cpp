/*
 * Plays the pictures of one set, chosen by the name given to setHome. Each round lays out the
 * picture, starts the joining, and points the way with a gliding hand and a pulsing dot. Dragging
 * or joining hides the hand, and the finishing animation cues the set's sounds by its labels. The
 * end of that animation and the next button both lead to reset, which hands over to the advert
 * step and from there to strtGame.
 */
#include "GamesAS/tracing/dots/Puzzles_ConnecttheDots.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "GamesAS/kit/NextButton.h"
#include "GamesAS/kit/Voices.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

namespace pipkinvale::tracing {
namespace {

constexpr std::string_view picturePrefix = "mc_";
constexpr double nextButtonHeight = 0.13;
constexpr double handHeight = 0.15;
constexpr Duration handTime = 2s;
constexpr double pulseScale = 1.4;
constexpr Duration pulseTime = 300ms;
/// The part of a picture's height that lies above the middle of the screen.
constexpr double aboveCentre = 0.4;

} // namespace

Puzzles_ConnecttheDots::Puzzles_ConnecttheDots(Stage& stage)
    : DotJoiningGame(stage, {.joinsByTap = true, .framesEarly = 1})
{
}

void Puzzles_ConnecttheDots::setHome(const ClipPtr& clip, const std::string& subcat)
{
    m_set = dotSet(subcat);
    m_background = clip->child("bg");
    m_background->show();
    m_hand = clip->child("hand_exp");
    m_hand->raise();
    Utilities::scalingHeight(m_hand, handHeight);

    std::vector<ClipPtr> pictures = clip->clips(picturePrefix);
    // The first child stays out of the game even if its name has the prefix.
    std::erase(pictures, clip->childAt(0));
    shufflePictures(pictures);

    placeNextButton(
        m_game, [this] { OnClickNextBtn(); }, nextButtonHeight);
    sounds().playBG(m_game, musicOf(*clip));
    strtGame();
}

void Puzzles_ConnecttheDots::strtGame()
{
    AdsHandler::check_n_showBannerAd_forTop();
    // The layout must come first, because slideHand reads where the dots stand on the stage after
    // scaling and moving.
    layOut();
    playGame();
    tweenAnim();
    slideHand();
}

void Puzzles_ConnecttheDots::layOut() const
{
    // A set with a backgroundOf function ties the frame to the picture. Otherwise any frame from 1
    // to the last may come up.
    m_background->gotoAndStop(m_set.backgroundOf ? m_set.backgroundOf(pictureKey())
                                                 : dice().range(1, m_background->totalFrames()));
    Utilities::fillScreen(m_background);

    const ClipPtr& clip = picture().clip();
    clip->parent()->addBelowTop(clip);
    Utilities::scalingHeight(clip, m_set.pictureHeight);
    // For a clip 500 high, the position lies 200 above the centre of the stage, and half the width
    // to its left.
    clip->setPosition(Global::stageCenter() - Point{clip->width() / 2, clip->height() * aboveCentre});
}

void Puzzles_ConnecttheDots::slideHand()
{
    const Point from = picture().dot(1)->toStage({}), to = picture().dot(2)->toStage({});
    // The hand turns along the line from dot 1 to dot 2: by 0 degrees for a dot straight to the
    // right, by 90 for one straight below.
    m_hand->setRotation(toDegrees(std::atan2(to.y - from.y, to.x - from.x)));
    glideHand(m_picture, m_hand, from, to, handTime).ease(Ease::QuadInOut);
}

void Puzzles_ConnecttheDots::tweenAnim()
{
    // onDrag calls this on every movement, so a running pulse must be left alone. Once all dots
    // are joined there is no next dot to ask for.
    if (m_tweenBgOut.isActive() || !dotsRemain())
        return;
    const ClipPtr dot = currentDotMC();
    const double restingScale = dot->scaleX();
    // It swells on the beat of the hand and the place, so that a picture waiting for its next dot paints only then.
    m_tweenBgOut =
        m_pulse.tween(dot, pulseTime).scaleTo(restingScale * pulseScale).repeat(Tween::forever).yoyo().onBeat(hintBeat);
    // The dot and its scale are captured by value, since currentDotMC may already name another dot
    // when the scope closes.
    m_pulse.onClose([dot, restingScale] { dot->setScale(restingScale); });
}

void Puzzles_ConnecttheDots::speak(int number)
{
    sounds().playSound(m_game, numberByTolsy(number));
}

void Puzzles_ConnecttheDots::onDrag()
{
    m_hand->hide();
    tweenAnim();
}

void Puzzles_ConnecttheDots::onJoin(Join how)
{
    m_hand->hide();
    // The old pulse has to end before tweenAnim, which would otherwise find it active and return.
    // After a drag, the next movement starts the new pulse.
    m_pulse.close();
    if (how == Join::ByTap)
        tweenAnim();
}

void Puzzles_ConnecttheDots::onComplete()
{
    whenFinished(m_picture, picture().done(), [this] { reset(); });
    watchLabels(m_picture, picture().done(), [this](const std::string& label) { playCue(label); });
}

void Puzzles_ConnecttheDots::playCue(const std::string& label)
{
    if (const std::string path = m_set.soundAt(label, pictureKey()); !path.empty())
        sounds().playSound(m_game, path);
}

void Puzzles_ConnecttheDots::OnClickNextBtn()
{
    // Between two pictures there is nothing to skip.
    if (picture().clip()->isVisible())
        reset();
}

void Puzzles_ConnecttheDots::reset()
{
    // This gives the next picture its turn, so strtGame must not run before it.
    leavePicture();
    m_hand->show();
    AdsHandler::hideBannerAd_forTop();
    // The count goes up before it is passed on, so the first picture reports 1.
    mainScript().adsForGames(
        m_game, [this] { strtGame(); }, ++m_CountGames);
}

std::string Puzzles_ConnecttheDots::pictureKey() const
{
    // A clip named mc_8 has the key "8".
    return picture().clip()->name().substr(picturePrefix.size());
}

} // namespace pipkinvale::tracing
