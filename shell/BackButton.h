#pragma once

#include "shell/Transition.h"

namespace pipkinvale {

/// The button in the top-left corner of category screens and content. Games find it on the stage as "homeButton".
class BackButton {
public:
    explicit BackButton(const Transition& transition) : m_transition(transition) {}

    /// Replaces the one that is up. Whoever adds it listens for its tap.
    const ClipPtr& add();
    void remove();
    /// Above whatever content has put on the stage since it was added.
    void raise() const;
    /// Null while there is none.
    const ClipPtr& clip() const { return m_clip; }

private:
    const Transition& m_transition;
    ClipPtr m_clip;
    Scope m_scope;
};

} // namespace pipkinvale
