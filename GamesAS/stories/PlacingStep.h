#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// A step in which the child drags things to their places. When all are there it celebrates, as a rule with
/// finishWithConfetti().
class PlacingStep : public StoryMiniGame {
protected:
    struct Rules {
        /// Each may be empty.
        std::string pickSound;
        std::string rightSound;
        std::string wrongSound;
        /// A finger that slides off the story clip, onto a button say, lets go of what it carries.
        bool dropsOnLeaving = false;
    };

    struct Thing {
        /// Takes the press, until it has been placed.
        ClipPtr clip;
        /// A sibling that follows the finger in its stead. Null: the clip itself does, on top of its siblings.
        ClipPtr standIn;
        /// It is placed on the first of these whose box it overlaps at the release.
        std::vector<NodePtr> places;
        /// Each may be empty.
        Action onLift;
        /// Gets the index of the place. What was carried stays where it was dropped.
        std::function<void(std::size_t place)> onPlaced;
        /// What was carried is back where it was picked up.
        Action onMiss;
    };

    explicit PlacingStep(Rules rules) : m_rules(std::move(rules)) {}

    void offer(Thing thing);
    /// Counts the thing whose `onPlaced` is running.
    int placedCount() const { return m_placed; }
    /// Follows the `onPlaced` of the last thing.
    virtual void allPlaced() = 0;

    /// Open from a thing's `onLift` until it is dropped.
    Scope m_held{m_step};

private:
    void lift(const Action& onLift);
    void miss(const Action& onMiss);
    void arrive(const std::function<void(std::size_t place)>& onPlaced, std::size_t place);

    const Rules m_rules;
    int m_offered = 0;
    int m_placed = 0;
};

} // namespace pipkinvale::stories
