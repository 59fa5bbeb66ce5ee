/*
 * Runs a round of dragging and matching. offer() turns presses on, pickUp turns them off and
 * starts the drag, and drop passes the option to one of two judges, which either ends in match or
 * brings the option back and offers again. A clip's kind is read from its current frame each time,
 * so the frame of a target or option must not change during the round. After a match the game has
 * to call offer or celebrate, or no further option can be picked up.
 */
#include "GamesAS/sorting/PairMatching.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "GamesAS/kit/Voices.h"
#include "GamesAS/sorting/Shake.h"
#include "GamesAS/sorting/SortingSounds.h"
#include "shell/shared/Game.h"

#include <algorithm>

namespace pipkinvale::sorting {
namespace {

constexpr Duration flightHome = 500ms;

} // namespace

// Drags and tweens run in the caller's round and call back into this object, so close the round
// before destroying it.
PairMatching::PairMatching(Scope& round, Setup setup, Reactions reactions)
    : m_round(round), m_setup(std::move(setup)), m_reactions(std::move(reactions))
{
    // With kinds {4, 1, 5}, target 0 and option 0 both go to frame 4, the next two to 1 and the
    // last two to 5. Surplus kinds go unused; clips beyond the last kind keep their frame.
    for (std::size_t i = 0; i < m_setup.targets.size() && i < m_setup.kinds.size(); ++i)
        m_setup.targets[i]->gotoAndStop(m_setup.kinds[i]);
    for (std::size_t i = 0; i < m_setup.options.size() && i < m_setup.kinds.size(); ++i)
        m_setup.options[i]->gotoAndStop(m_setup.kinds[i]);
    for (const auto* clips : {&m_setup.targets, &m_setup.options})
        for (const ClipPtr& clip : *clips)
            m_homes[clip.get()] = clip->position();
    if (m_setup.dragCopy)
        m_setup.dragCopy->hide();
}

void PairMatching::offer()
{
    // Dropping the old presses first keeps a second offer() from starting two drags on one press.
    m_presses.close();
    for (const ClipPtr& option : m_setup.options)
        if (!isMatched(option))
            m_presses.onPress(option, [this, option] { pickUp(option); });
}

bool PairMatching::isMatched(const ClipPtr& clip) const
{
    const auto found = m_matched.find(clip.get());
    return found != m_matched.end() && found->second;
}

// Takes only targets and options of the setup: home() looks the clip up with at(), which throws
// for others.
Tween PairMatching::flyHome(const ClipPtr& clip, Duration time)
{
    return m_round.tween(clip, time).moveTo(home(clip));
}

void PairMatching::shake(const ClipPtr& clip, Action ended)
{
    shakeTween(m_round, clip, home(clip).x, std::move(ended));
}

void PairMatching::burstStar(const ClipPtr& star, const ClipPtr& target, Action ended)
{
    m_star.close();
    star->raise();
    star->setPosition(star->parent()->fromStage(target->toStage({})));
    playThrough(m_star, star, [star, ended = std::move(ended)] {
        hideAndRewind(star);
        ended();
    });
}

void PairMatching::celebrate(const ClipPtr& star, const ClipPtr& target, Action won)
{
    // With picksDuringStar a later match may cut this star short, and its ending is then dropped.
    // So presses come back here, and the last star to finish checks for the win.
    if (m_setup.picksDuringStar && !isComplete())
        offer();
    burstStar(star, target, [this, won = std::move(won)] {
        if (isComplete())
            return won();
        if (!m_setup.picksDuringStar)
            offer();
    });
}

// Returns the first clip on the other side with the same frame, so kinds must differ within a
// round. Null when there is none, and showWay then moves no hand.
ClipPtr PairMatching::partnerOf(const ClipPtr& clip) const
{
    const bool isTarget = std::ranges::find(m_setup.targets, clip) != m_setup.targets.end();
    for (const ClipPtr& other : isTarget ? m_setup.options : m_setup.targets)
        if (other->currentFrame() == clip->currentFrame())
            return other;
    return nullptr;
}

void PairMatching::showWay(Scope& hint, const ClipPtr& hand, const ClipPtr& option, Duration glide) const
{
    if (const ClipPtr target = partnerOf(option))
        glideHand(hint, hand, option->toStage({}), target->toStage({}), glide);
}

/// A press while the option still slides in takes it from its resting place, where the slide ends.
void PairMatching::pickUp(const ClipPtr& option)
{
    // One drag at a time: presses stay off until the drop has been judged and offer() runs again.
    m_presses.close();
    killTweens(*option);
    option->setPosition(home(option));
    ClipPtr dragged = option;
    if (const ClipPtr& copy = m_setup.dragCopy) {
        copy->gotoAndStop(option->currentFrame());
        if (const ClipPtr look = option->find("mc"))
            copy->child("mc")->gotoAndStop(look->currentFrame());
        copy->setScale(1);
        // The copy may have another parent than the option, so the place goes through stage
        // coordinates.
        copy->setPosition(copy->parent()->fromStage(option->toStage({})));
        copy->raise();
        copy->show();
        option->hide();
        dragged = copy;
    } else if (m_setup.raisesOption) {
        option->raise();
    }
    if (m_reactions.lifted)
        m_reactions.lifted();
    m_round.drag(dragged, [this, option] { drop(option); });
}

void PairMatching::drop(const ClipPtr& option)
{
    const ClipPtr dragged = m_setup.dragCopy ? m_setup.dragCopy : option;
    if (m_setup.judging == Judging::EveryTarget)
        judgeEveryTarget(option, dragged);
    else
        judgeFirstTarget(option, dragged);
}

void PairMatching::judgeEveryTarget(const ClipPtr& option, const ClipPtr& dragged)
{
    // If an option of kind 1 touches targets of kinds 4 and 1, the first shakes and the second
    // takes it. judgeFirstTarget would call the same drop a miss when the kind 4 target comes
    // first.
    ClipPtr taker;
    for (const ClipPtr& target : openTargets()) {
        if (!dropZoneOf(target)->hitTestObject(*dragged))
            continue;
        if (!taker && target->currentFrame() == option->currentFrame())
            taker = target;
        else
            shake(target);
    }
    if (taker)
        return match(taker, option);
    if (m_reactions.missed)
        m_reactions.missed(option);
    flyBack(option);
}

void PairMatching::judgeFirstTarget(const ClipPtr& option, const ClipPtr& dragged)
{
    const std::vector<ClipPtr> open = openTargets();
    const auto touched =
        std::ranges::find_if(open, [&](const ClipPtr& target) { return dropZoneOf(target)->hitTestObject(*dragged); });
    if (touched == open.end()) {
        jumpBack(option);
        return offer();
    }
    if ((*touched)->currentFrame() == option->currentFrame())
        return match(*touched, option);
    if (m_reactions.missed)
        m_reactions.missed(option);
    // The option goes back before it shakes, because shake passes on only the home x and not the
    // y.
    jumpBack(option);
    // Both shakes share this counter: the first to end takes it from 2 to 1, the second to 0, and
    // only then are the options offered again.
    const auto shaken = std::make_shared<int>(2);
    const auto oneEnded = [this, shaken] {
        if (--*shaken == 0)
            offer();
    };
    shake(option, oneEnded);
    shake(*touched, oneEnded);
}

void PairMatching::match(const ClipPtr& target, const ClipPtr& option)
{
    // Count and marks are set before the reaction runs, so that isComplete() and offer() already
    // take this match into account when the game calls them from there.
    ++m_matches;
    m_matched[target.get()] = m_matched[option.get()] = true;
    if (m_setup.dragCopy)
        m_setup.dragCopy->hide();
    if (m_reactions.matched)
        m_reactions.matched(target, option);
}

void PairMatching::flyBack(const ClipPtr& option)
{
    const ClipPtr& copy = m_setup.dragCopy;
    if (!copy) {
        flyHome(option, flightHome).then([this] { offer(); });
        return;
    }
    // The option stays hidden at home while the copy flies to the same spot and takes on its
    // scale, so the swap at the end does not show.
    const Point over = copy->parent()->fromStage(option->parent()->toStage(home(option)));
    m_round.tween(copy, flightHome)
        .moveTo(over)
        .to(Property::ScaleX, option->scaleX())
        .to(Property::ScaleY, option->scaleY())
        .then([this, option, copy] {
            option->show();
            copy->hide();
            copy->setScale(1);
            offer();
        });
}

// Leaves presses off; the callers decide when to offer again.
void PairMatching::jumpBack(const ClipPtr& option)
{
    option->setPosition(home(option));
    if (const ClipPtr& copy = m_setup.dragCopy) {
        copy->hide();
        option->show();
    }
}

NodePtr PairMatching::dropZoneOf(const ClipPtr& target) const
{
    // Without a path the whole target takes drops.
    return m_setup.dropZone.empty() ? NodePtr(target) : NodePtr(target->child(m_setup.dropZone));
}

std::vector<ClipPtr> PairMatching::openTargets() const
{
    std::vector<ClipPtr> open;
    std::ranges::copy_if(m_setup.targets, std::back_inserter(open),
                         [this](const ClipPtr& target) { return !isMatched(target); });
    return open;
}

std::string matchPraise()
{
    return Global::isEnglish() ? voiceOf(dice().pick(matchingPraise))
                               : std::string(matchingGamesMusic) + "ObjectMerge.mp3";
}

} // namespace pipkinvale::sorting
