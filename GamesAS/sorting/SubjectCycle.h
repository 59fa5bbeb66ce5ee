#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::sorting {

/// The order of the subjects in a matching game that loads each next one itself: the shell opens the first, then
/// come the others in a shuffled order, the first again from the game's own folder, the others in a new order, and
/// so on.
class SubjectCycle {
public:
    SubjectCycle() = default;
    /// Shuffles the others.
    SubjectCycle(Random& chance, std::string first, std::vector<std::string> others);

    /// The subject after the one in play.
    std::string next(Random& chance);

private:
    std::string m_first;
    std::vector<std::string> m_others;
    std::size_t m_next = 0;
};

/// The subject in play in such a game: the shell's clip at first, and after it each clip that the game loads from
/// the matching games' own folder, in the order of a `SubjectCycle`.
class Subjects {
public:
    /// Closing `game` ends the subject in play and drops a load under way.
    Subjects(Scope& game, Stage& stage) : m_stage(stage), m_subject(game) {}

    void begin(const ClipPtr& shellClip, std::string first, std::vector<std::string> others);

    const ClipPtr& clip() const { return m_clip; }
    /// Holds what the subject in play does: it closes when the next subject is asked for.
    Scope& scope() { return m_subject; }

    /// Ends the subject in play and hides the shell's clip for good; then loads the next subject, puts it on the
    /// stage under the back button and runs `start`. A subject that cannot be read leaves the screen empty, and the
    /// back button still leads out.
    void next(Action start);

private:
    Stage& m_stage;
    Scope m_subject;
    SubjectCycle m_cycle;
    ClipPtr m_shellClip;
    ClipPtr m_clip;
};

} // namespace pipkinvale::sorting
