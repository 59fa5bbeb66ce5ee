/*
 * Sets up each round, hands the dragging to PairMatching and plays what follows a match. fillArray
 * deals kinds and builds the engine; a match runs through sendToMiddle and burstStar to celebrate,
 * which either offers the next option or calls winRound; nextIteration then restores the clips and
 * fills again. The engine lives in m_round and is replaced every round, while the hint and the
 * order of templates belong to the game and outlast it.
 */
#include "GamesAS/sorting/ProfessionMatching.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/sorting/SortingSounds.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <numeric>

namespace pipkinvale::sorting {
namespace {

constexpr double sceneHeight = 1.01;
constexpr double handHeight = 0.12;
constexpr Duration slideIn = 500ms;
constexpr Duration hintDelay = 1s;
constexpr Duration hintGlide = 1s;
constexpr Duration toMiddle = 1s;
constexpr Duration swell = 500ms;
constexpr Duration nameAfterMerge = 750ms;
constexpr double swollen = 1.2;
constexpr int matchedLook = 2;

std::string music(const std::string& name)
{
    return std::string(matchingGamesMusic) + name;
}

std::vector<ClipPtr> optionsOf(const Clip& scene)
{
    std::vector<ClipPtr> options;
    for (const ClipPtr& clip : scene.clips("o"))
        if (!clip->nameContains("Target"))
            options.push_back(clip);
    return options;
}

} // namespace

void ProfessionMatching::setHome(const ClipPtr& clip, const std::string& suffix)
{
    m_categoryName = suffix;
    m_clip = clip;
    hideAndRewind(clip->child("confety"));
    sounds().playBG(m_game, musicOf(*clip));
    // Frame 1 opens the game, so only frames 2 and up are shuffled. A clip with one frame gives an
    // empty list, and every round then stays on frame 1.
    m_templates.resize(std::size_t(std::max(clip->totalFrames() - 1, 0)));
    std::iota(m_templates.begin(), m_templates.end(), 2);
    Utilities::ShuffleArray(m_templates);
    const ClipPtr hand = clip->child("dragHand");
    hand->hide();
    hand->setIgnoresPointer(true);
    Utilities::scalingHeight(hand, handHeight);
    showTemplate(m_templateStep++);
    fillArray();
}

void ProfessionMatching::removeAllStuff()
{
    m_game.close();
    sounds().stopAllSounds();
}

bool ProfessionMatching::cyclesTemplates() const
{
    return m_categoryName.find("Color") != std::string::npos || m_categoryName.find("Vegetable") != std::string::npos;
}

// Needs the exact name, where cyclesTemplates accepts the word anywhere: a suffix like "Color2"
// changes templates but gets praise instead of names.
bool ProfessionMatching::namesKinds() const
{
    return m_categoryName == "Color" || m_categoryName == "Vegetable";
}

void ProfessionMatching::showTemplate(int frame)
{
    m_clip->gotoAndStop(frame);
    // Looked up after the frame change, since the scene has to be the one on the new frame.
    m_scene = m_clip->child("mainAct");
    hideAndRewind(m_scene->child("star"));
    m_scene->child("star")->setIgnoresPointer(true);
}

void ProfessionMatching::fillArray()
{
    // Closing the round first stops the drags and tweens that call into the old engine, before
    // reset destroys it.
    m_round.close();
    m_pairs.reset();
    AdsHandler::check_n_showBannerAd_forTop();
    Utilities::stopOnAnyFrame(m_scene->child("bg"));
    Utilities::scalingHeight(m_scene, sceneHeight);
    m_scene->setPosition(Global::stageCenter());

    std::vector<ClipPtr> targets = m_scene->clips("Target");
    std::vector<ClipPtr> options = optionsOf(*m_scene);
    // There are as many kinds as a target has frames. With five frames and three targets, a
    // shuffle to {4, 1, 5, 2, 3} puts 4, 1 and 5 in play and leaves 2 and 3 out.
    std::vector<int> kinds(std::size_t(targets.front()->totalFrames()));
    std::iota(kinds.begin(), kinds.end(), 1);
    Utilities::ShuffleArray(kinds);
    Utilities::ShuffleArray(targets);
    Utilities::ShuffleArray(options);
    for (const auto* clips : {&targets, &options})
        for (const ClipPtr& clip : *clips) {
            // Matched clips were hidden in the round before. Their places are noted now, while
            // they rest, and not after the slide has moved them off the stage.
            clip->show();
            m_values[clip->name()] = clip->position();
        }

    m_pairs = std::make_unique<PairMatching>(
        m_round,
        PairMatching::Setup{.targets = targets,
                            .options = options,
                            .kinds = kinds,
                            .dropZone = "hitObj",
                            .raisesOption = true,
                            .judging = PairMatching::Judging::FirstTarget},
        PairMatching::Reactions{
            .lifted =
                [this] {
                    endHint();
                    sounds().playSound(m_game, music("Click.mp3"));
                },
            .matched = [this](const ClipPtr& target, const ClipPtr& option) { sendToMiddle(target, option); },
            .missed = [this](const ClipPtr&) { sounds().playSound(m_game, uhOhSound); }});
    for (const ClipPtr& target : targets) {
        target->child("mc")->gotoAndStop(1);
        m_round.tween(target, slideIn).from(Property::Y, -Global::height());
    }
    for (const ClipPtr& option : options) {
        option->child("mc")->gotoAndStop(1);
        m_round.tween(option, slideIn).from(Property::Y, Global::height());
    }
    // Shown until the child first lifts an option. The delay of 1 s outlasts the 500 ms slide, so
    // the hand is aimed at clips that have come to rest.
    if (m_hintDue)
        m_hint.after(hintDelay, [this] { showHint(); });
    m_pairs->offer();
}

void ProfessionMatching::showHint()
{
    m_pairs->showWay(m_hint, m_clip->child("dragHand"), m_scene->child("o1"), hintGlide);
}

void ProfessionMatching::endHint()
{
    m_hintDue = false;
    m_hint.close();
}

void ProfessionMatching::sendToMiddle(const ClipPtr& target, const ClipPtr& option)
{
    option->child("mc")->gotoAndStop(matchedLook);
    option->hide();
    target->raise();
    target->child("mc")->gotoAndStop(matchedLook);
    // Presses remain off through the move and the star, as this setup leaves picksDuringStar
    // false; celebrate turns them on again.
    m_round.tween(target, toMiddle).moveTo({0, Global::height() / 10}).then([this, target] {
        burstStar(target);
        m_round.tween(target, swell).scaleTo(swollen).then([this, target] {
            m_round.tween(target, swell).scaleTo(1).then([target] { target->hide(); });
        });
    });
}

void ProfessionMatching::burstStar(const ClipPtr& target)
{
    if (namesKinds()) {
        const SoundId merge = sounds().playSound(m_game, music("ObjectMerge.mp3"));
        const std::string name = target->currentLabel();
        // In English the merge sound gives way to the spoken name after 750 ms, or to silence if
        // the frame has no label. Other languages keep the merge sound alone.
        if (Global::isEnglish())
            m_name.after(nameAfterMerge, [this, merge, name] {
                sounds().stopSound(merge);
                if (!name.empty())
                    sounds().playSound(m_game, nameByZabrin(name));
            });
    } else {
        sounds().playSound(m_game, matchPraise());
    }
    m_pairs->celebrate(m_scene->child("star"), target, [this] { winRound(); });
}

void ProfessionMatching::winRound()
{
    AdsHandler::hideBannerAd_forTop();
    m_rounds.win({.confetti = m_clip->child("confety"), .sound = music("Victory.mp3")}, [this] { nextIteration(); });
}

void ProfessionMatching::nextIteration()
{
    // Must come before fillArray, which takes the current positions as the new resting places; a
    // target left in the middle would otherwise rest there.
    for (const ClipPtr& clip : m_scene->clips("o"))
        if (const auto rest = m_values.find(clip->name()); rest != m_values.end()) {
            clip->setPosition(rest->second);
            clip->setScale(1);
        }
    if (cyclesTemplates()) {
        // With four frames m_templates holds three. Steps 2, 3 and 4 show entries 0, 1 and 2; step
        // 5 exceeds 3 + 1, so frame 1 returns, the rest is reshuffled and the step goes back to 2
        // below.
        if (m_templateStep > int(m_templates.size()) + 1) {
            showTemplate(1);
            m_templateStep = 1;
            Utilities::ShuffleArray(m_templates);
        } else {
            showTemplate(m_templates[std::size_t(m_templateStep - 2)]);
        }
        ++m_templateStep;
    }
    fillArray();
}

} // namespace pipkinvale::sorting
