/*
 * Sets up rounds on one scene and leaves lifting, dropping and comparing to a PairMatching object,
 * which answers through three reactions: lifted, matched and missed. setUpRound closes the old
 * round, shuffles kinds and options, builds a new PairMatching and offers the animals. A match
 * goes through match to celebrate, which is handed winRound, and winRound leads back to
 * setUpRound. The hint runs in a scope of its own, so it can be ended without touching the round.
 */
#include "GamesAS/sorting/AnimalPairs.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/sorting/SortingSounds.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <numeric>

namespace pipkinvale::sorting {
namespace {

constexpr double sceneHeight = 1.01;
constexpr double handHeight = 0.1;
constexpr double optionsRiseFrom = 1.5;
constexpr Duration slideIn = 1s;
// Longer than slideIn, so the hand sets out after the animals have arrived.
constexpr Duration hintDelay = 1200ms;
constexpr Duration hintGlide = 1s;
constexpr int matchedLook = 2;

bool isOption(const ClipPtr& clip)
{
    return !clip->nameContains("Target");
}

} // namespace

void AnimalPairs::setHome(const ClipPtr& clip, const std::string&)
{
    m_clip = clip;
    hideAndRewind(clip->child("confety"));
    sounds().playBG(m_game, musicOf(*clip));
    setUpRound();
}

void AnimalPairs::removeAllStuff()
{
    m_game.close();
    sounds().stopAllSounds();
}

void AnimalPairs::setUpRound()
{
    // The old matching was built on m_round and its reactions use m_pairs, so the round is closed
    // before the object is dropped.
    m_round.close();
    m_pairs.reset();
    AdsHandler::check_n_showBannerAd_forTop();
    m_scene = m_clip->child("mainAct");
    Utilities::scalingHeight(m_scene, sceneHeight);
    m_scene->setPosition(Global::stageCenter());
    Utilities::stopOnAnyFrame(m_scene->child("bg"));
    const ClipPtr star = m_scene->child("star");
    hideAndRewind(star);
    star->setIgnoresPointer(true);
    const ClipPtr hand = m_scene->child("hand");
    hand->hide();
    hand->setScale(1);
    hand->scaleToHeight(handHeight * Global::height());

    const std::vector<ClipPtr> targets = m_scene->clips("Target");
    // The frame count of o1Target sets how many kinds there are; the list 1, 2, 3 and so on is
    // shuffled for the round.
    std::vector<int> kinds(std::size_t(m_scene->child("o1Target")->totalFrames()));
    std::iota(kinds.begin(), kinds.end(), 1);
    Utilities::ShuffleArray(kinds);
    m_options.clear();
    // The search for "o" can also return targets such as o1Target, so those are filtered out.
    for (const ClipPtr& clip : m_scene->clips("o"))
        if (isOption(clip))
            m_options.push_back(clip);
    Utilities::ShuffleArray(m_options);

    m_pairs = std::make_unique<PairMatching>(
        m_round,
        PairMatching::Setup{
            .targets = targets, .options = m_options, .kinds = kinds, .dropZone = "hitMc", .picksDuringStar = true},
        PairMatching::Reactions{
            .lifted = [this] { endHint(); },
            .matched = [this](const ClipPtr& target, const ClipPtr& option) { match(target, option); },
            .missed =
                [this](const ClipPtr&) {
                    sounds().playSound(m_game, Global::isEnglish()
                                                   ? sortByCategorySound(dice().pick(zabrinEncouragement))
                                                   : uhOhSound);
                }});
    for (const ClipPtr& target : targets) {
        target->child("mc")->gotoAndStop(1);
        // Only the start is given: the target slides to where it stands now, so it must already be
        // in its place.
        m_round.tween(target, slideIn).from(Property::X, -Global::width());
    }
    for (const ClipPtr& option : m_options) {
        option->show();
        option->child("mc")->gotoAndStop(1);
        m_round.tween(option, slideIn).from(Property::Y, optionsRiseFrom * Global::height());
    }
    // Stays true until the first animal is lifted, so later rounds show no hint.
    if (m_hintDue)
        m_hint.after(hintDelay, [this] { showHint(); });
    m_pairs->offer();
}

void AnimalPairs::showHint()
{
    m_pairs->showWay(m_hint, m_scene->child("hand"), m_scene->child("o1"), hintGlide);
}

void AnimalPairs::endHint()
{
    m_hintDue = false;
    m_hint.close();
}

void AnimalPairs::match(const ClipPtr& target, const ClipPtr& option)
{
    target->child("mc")->gotoAndStop(matchedLook);
    sounds().playSound(m_game, Global::isEnglish() ? sortByCategorySound(dice().pick(zabrinPraise))
                                                   : sortByCategorySound("ObjectMerge"));
    option->hide();
    // The option goes home while hidden, because the next round's slide ends at the position it
    // finds here.
    option->setPosition(m_pairs->home(option));
    // With the round complete, options that are still showing go too.
    if (m_pairs->isComplete())
        for (const ClipPtr& each : m_options)
            each->hide();
    m_pairs->celebrate(m_scene->child("star"), target, [this] { winRound(); });
}

void AnimalPairs::winRound()
{
    m_rounds.win({.confetti = m_clip->child("confety"),
                  .sound = sortByCategorySound("Victory"),
                  .confettiEnded = [] { AdsHandler::hideBannerAd_forTop(); }},
                 [this] { setUpRound(); });
}

} // namespace pipkinvale::sorting
