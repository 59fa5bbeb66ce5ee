/*
 * Runs one subject at a time: `startGame` looks up the scene, has `fillArray` build the pairs,
 * moves everything in and offers the halves. A match goes to `starAnimation`, whose callback leads
 * to `victoryAnimation` and then `afterVictory`, which loads the next subject and comes back to
 * `startGame`. The tweens of one subject run in `m_subjects.scope()`, while music and effects run
 * in `m_game` and can outlast it. `m_hand` holds the guiding hand alone, so lifting a half ends it
 * without touching the rest.
 */
#include "GamesAS/matching/HalfMatch.h"

#include "GamesAS/kit/ClipWatch.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <numeric>

namespace pipkinvale::matching {
namespace {

constexpr double sceneHeight = 1.01;
constexpr double handHeight = 0.12;
constexpr Duration targetsFall = 1s;
constexpr Duration trayRise = 1s;
constexpr Duration trayLeaves = 2s;
constexpr Duration handGlide = 2s;
/// The looks of a picture's `mc`: one half shown, the other half shown, the whole picture.
constexpr int firstHalf = 1;
constexpr int secondHalf = 2;
constexpr int whole = 3;

const std::string musicFolder = "SWFandMusic/Matching Games/Music/";
const std::string animals = "Animal_HalfMatch";
const std::vector<std::string> otherSubjects{"AquaticAnimals_HalfMatch", "Food_HalfMatch", "Toys_HalfMatch",
                                             "Transport_HalfMatch"};
const std::string wrongSound = "CommonSounds/emotions/UhohLady1.mp3";

} // namespace

void HalfMatch::setHome(const ClipPtr& clip, const std::string&)
{
    m_subjects.begin(clip, animals, otherSubjects);
    sounds().playBG(m_game, musicOf(*clip));
    const ClipPtr hand = clip->child("dragHand");
    hand->hide();
    hand->setIgnoresPointer(true);
    Utilities::scalingHeight(hand, handHeight);
    startGame();
}

/// Between subjects only the subject's scope closes, so the music plays on; the game's scope holds the music, and
/// closing it here ends it, by the back button and the back key alike.
void HalfMatch::removeAllStuff()
{
    m_game.close();
    m_pairs.reset();
}

// Runs once for each subject, so the scene is looked up anew in the current clip. The pairs must
// be built before `offer` is called on them.
void HalfMatch::startGame()
{
    AdsHandler::check_n_showBannerAd_forTop();
    m_mainAct = m_subjects.clip()->child("mainAct");
    Utilities::scalingHeight(m_mainAct, sceneHeight);
    m_mainAct->setPosition(Global::stageCenter());
    for (const char* part : {"star", "dummy"})
        hideAndRewind(m_mainAct->child(part));
    m_mainAct->child("star")->setIgnoresPointer(true);
    fillArray();
    enter();
    m_pairs->offer();
}

// The labels of `o1Target` set how many kinds there are: with 8 labels, `kinds` is 1 to 8 in
// random order. The options are shuffled too, so that their order does not follow that of the
// targets.
void HalfMatch::fillArray()
{
    std::vector<int> kinds(m_mainAct->child("o1Target")->labels().size());
    std::iota(kinds.begin(), kinds.end(), 1);
    Utilities::ShuffleArray(kinds);
    const std::vector<ClipPtr> targets = m_mainAct->clips("Target");
    std::vector<ClipPtr> options = m_mainAct->child("panel")->clips("o");
    Utilities::ShuffleArray(options);

    m_pairs = std::make_unique<sorting::PairMatching>(
        m_subjects.scope(),
        sorting::PairMatching::Setup{.targets = targets,
                                     .options = options,
                                     .kinds = kinds,
                                     .dropZone = "mc.hitArea",
                                     .dragCopy = m_mainAct->child("dummy")},
        sorting::PairMatching::Reactions{
            .lifted = [this] { stopHand(); },
            .matched = [this](const ClipPtr& target, const ClipPtr&) { starAnimation(target); },
            .missed = [this](const ClipPtr&) { sounds().playSound(m_game, wrongSound); }});

    // Each option shows the half that its picture misses.
    for (const ClipPtr& target : targets)
        target->child("mc")->gotoAndStop(dice().chance(0.5) ? firstHalf : secondHalf);
    // An option belongs to the target on the same frame: a target with `mc` on 1 gives its option
    // 2, and one on 2 gives it 1. Without such a target the option keeps the first half.
    for (const ClipPtr& option : options) {
        option->child("mc")->gotoAndStop(firstHalf);
        for (const ClipPtr& target : targets)
            if (target->currentFrame() == option->currentFrame())
                option->child("mc")->gotoAndStop(target->child("mc")->currentFrame() == firstHalf ? secondHalf
                                                                                                  : firstHalf);
    }
}

void HalfMatch::enter()
{
    for (const ClipPtr& target : m_mainAct->clips("Target"))
        m_subjects.scope().tween(target, targetsFall).from(Property::Y, -Global::height()).ease(Ease::BounceOut);
    // The hand waits until the tray is in place. A half lifted before then has cleared
    // `m_showHand`, and the hand does not come.
    m_subjects.scope().tween(m_mainAct->child("panel"), trayRise).from(Property::Y, 2 * Global::height()).then([this] {
        if (m_showHand)
            DragAnimation();
    });
}

void HalfMatch::DragAnimation()
{
    m_pairs->showWay(m_hand, m_subjects.clip()->child("dragHand"), m_pairs->partnerOf(m_mainAct->child("o1Target")),
                     handGlide);
}

// The flag is not set again, so after the first lift the hand stays away in later subjects too.
void HalfMatch::stopHand()
{
    m_showHand = false;
    m_hand.close();
}

void HalfMatch::starAnimation(const ClipPtr& target)
{
    // `real` is looked up after `mc` has gone to the whole look, and is put back on frame 1 once
    // it has played.
    const ClipPtr look = target->child("mc");
    look->gotoAndStop(whole);
    const ClipPtr real = look->child("real");
    real->gotoAndPlay(1);
    whenFinished(m_subjects.scope(), real, [real] { real->gotoAndStop(1); });
    sounds().playSound(m_game, sorting::matchPraise());
    m_pairs->celebrate(m_mainAct->child("star"), target, [this] { victoryAnimation(); });
}

void HalfMatch::victoryAnimation()
{
    AdsHandler::hideBannerAd_forTop();
    m_pairs->withhold();
    m_subjects.scope().tween(m_mainAct->child("panel"), trayLeaves).y(2 * Global::height());
    m_rounds.win({.confetti = m_subjects.clip()->child("confety"), .sound = musicFolder + "Victory.mp3"},
                 [this] { afterVictory(); });
}

void HalfMatch::afterVictory()
{
    // The pairs were built on the subject's scope, so they go before the next subject is loaded.
    m_pairs.reset();
    m_subjects.next([this] { startGame(); });
}

} // namespace pipkinvale::matching
