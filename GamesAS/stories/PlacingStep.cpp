/*
 * Keeps the count and plays the sounds for a step of dragging. offer() wraps a thing's callbacks
 * and passes them to dragToTarget(), so that lift(), miss() and arrive() run around them. The
 * judge notes which place was hit in an index that it shares with the arrival callback.
 */
#include "GamesAS/stories/PlacingStep.h"

#include "GamesAS/kit/Dragging.h"

#include <algorithm>

namespace pipkinvale::stories {
namespace {

void run(const Action& action)
{
    if (action)
        action();
}

/// Lands on the first of the places that the carried thing overlaps, and notes which that was.
std::function<Landing()> firstOverlapped(ClipPtr carried, std::vector<NodePtr> places,
                                         std::shared_ptr<std::size_t> place)
{
    return [carried = std::move(carried), places = std::move(places), place = std::move(place)] {
        const auto found =
            std::ranges::find_if(places, [&](const NodePtr& node) { return carried->hitTestObject(*node); });
        if (found == places.end())
            return Landing::Missed;
        *place = std::size_t(found - places.begin());
        return Landing::Arrived;
    };
}

} // namespace

// Offer all things before the first can land: with one placed and one offered so far, the counts
// agree and allPlaced() runs.
void PlacingStep::offer(Thing thing)
{
    ++m_offered;
    const auto place = std::make_shared<std::size_t>(0);
    const ClipPtr carried = thing.standIn ? thing.standIn : thing.clip;
    dragToTarget(m_step, thing.clip,
                 {.standIn = thing.standIn,
                  .onLift = [this, onLift = std::move(thing.onLift)] { lift(onLift); },
                  .onArrive = [this, onPlaced = std::move(thing.onPlaced), place] { arrive(onPlaced, *place); },
                  .onMiss = [this, onMiss = std::move(thing.onMiss)] { miss(onMiss); },
                  .judge = firstOverlapped(carried, std::move(thing.places), place),
                  .letGoOnLeaving = m_rules.dropsOnLeaving ? storyClip() : nullptr});
}

void PlacingStep::lift(const Action& onLift)
{
    play(m_rules.pickSound);
    run(onLift);
}

void PlacingStep::miss(const Action& onMiss)
{
    // Closed first, so that whatever `onLift` tied to `m_held` has ended before `onMiss` runs.
    m_held.close();
    play(m_rules.wrongSound);
    run(onMiss);
}

void PlacingStep::arrive(const std::function<void(std::size_t place)>& onPlaced, std::size_t place)
{
    m_held.close();
    play(m_rules.rightSound);
    ++m_placed;
    if (onPlaced)
        onPlaced(place);
    // This comes last because allPlaced() may finish the step, and the story then moves on before
    // the call returns.
    if (m_placed == m_offered)
        allPlaced();
}

} // namespace pipkinvale::stories
