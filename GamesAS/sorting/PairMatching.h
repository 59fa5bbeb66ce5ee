#pragma once

#include "shell/shared/Prelude.h"

#include <map>

namespace pipkinvale::sorting {

/// The round of the matching games: the child drags each option onto the one target of the same kind. A kind is a
/// frame number: frame k of every target, option and drag copy shows kind k.
///
/// The engine judges drops, shakes the targets of other kinds and flies misses home; what a match, a miss or the
/// end of a round looks and sounds like is the game's. Build it once the clips rest in their places (before they
/// slide in), since those are the places that it returns them to.
class PairMatching {
public:
    enum class Judging {
        /// Every target that the drop touches is looked at: the one of its kind takes it and the others shake.
        /// A drop that none takes flies home.
        EveryTarget,
        /// The first target touched decides. One of another kind shakes, with the option, which jumps home; a drop
        /// that touches none jumps home without a sound.
        FirstTarget,
    };

    struct Setup {
        /// In the order in which drops are judged. Target i and option i take kind i.
        std::vector<ClipPtr> targets;
        std::vector<ClipPtr> options;
        std::vector<int> kinds;
        /// The part of a target, by its path, whose box takes drops.
        std::string dropZone;
        /// What follows the finger in place of the option, which hides meanwhile; null for the option itself.
        ClipPtr dragCopy = {};
        /// The option comes to the top of its parent while it is dragged.
        bool raisesOption = false;
        Judging judging = Judging::EveryTarget;
        /// The child may pick up the next option while the star of a match still bursts.
        bool picksDuringStar = false;
    };

    struct Reactions {
        Action lifted = {};
        /// The option has been counted and the target no longer takes drops. Presses stay off until offer().
        std::function<void(const ClipPtr& target, const ClipPtr& option)> matched = {};
        /// For the sound of a wrong move; the engine brings the option home and then offers the options again.
        std::function<void(const ClipPtr& option)> missed = {};
    };

    /// Closing `round` ends it all.
    PairMatching(Scope& round, Setup setup, Reactions reactions);

    /// Lets the child pick up any option that is still to be matched.
    void offer();
    void withhold() { m_presses.close(); }

    int matches() const { return m_matches; }
    /// Every target has its option.
    bool isComplete() const { return m_matches == int(m_setup.targets.size()); }
    bool isMatched(const ClipPtr& clip) const;
    /// The clip of the other side that shares its kind: an option's target, a target's option.
    ClipPtr partnerOf(const ClipPtr& clip) const;
    /// Moves the hand from the option to its target, over and over, until `hint` closes.
    void showWay(Scope& hint, const ClipPtr& hand, const ClipPtr& option, Duration glide) const;
    /// Where the clip rests, in its parent.
    Point home(const ClipPtr& clip) const { return m_homes.at(clip.get()); }

    /// Moves the clip back to where it rests.
    Tween flyHome(const ClipPtr& clip, Duration time);
    void shake(const ClipPtr& clip, Action ended = {});
    /// Plays the star over the target from its first frame, hides it at the end and goes on with `ended`. A burst
    /// that begins meanwhile takes over, and only its own end counts.
    void burstStar(const ClipPtr& star, const ClipPtr& target, Action ended);
    /// What follows a match: the star bursts over the target, and at its end the round is `won` once every target
    /// has its option; until then the child may pick up the next option.
    void celebrate(const ClipPtr& star, const ClipPtr& target, Action won);

private:
    void pickUp(const ClipPtr& option);
    void drop(const ClipPtr& option);
    void judgeEveryTarget(const ClipPtr& option, const ClipPtr& dragged);
    void judgeFirstTarget(const ClipPtr& option, const ClipPtr& dragged);
    void match(const ClipPtr& target, const ClipPtr& option);
    void flyBack(const ClipPtr& option);
    void jumpBack(const ClipPtr& option);
    NodePtr dropZoneOf(const ClipPtr& target) const;
    std::vector<ClipPtr> openTargets() const;

    Scope& m_round;
    Scope m_presses{m_round};
    Scope m_star{m_round};
    Setup m_setup;
    Reactions m_reactions;
    std::map<const Node*, Point> m_homes;
    std::map<const Node*, bool> m_matched;
    int m_matches = 0;
};

/// The praise of a match: a voice in English, the merge sound in other languages.
std::string matchPraise();

} // namespace pipkinvale::sorting
