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

/// Puts a subject's loaded clip on the stage for as long as `subject` stays open, under the back button.
void showSubject(Scope& subject, Stage& stage, const ClipPtr& clip);

} // namespace pipkinvale::sorting
