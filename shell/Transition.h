#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The frame at which a transition has covered the screen.
constexpr int handOverFrame(int totalFrames)
{
    return int(totalFrames / 2.2) + 1;
}

/// Plays a clip over the whole screen, behind which one screen gives way to the next. It takes every touch meanwhile.
class Transition {
public:
    /// `ended` runs whenever a transition has played to its end.
    explicit Transition(Action ended) : m_ended(std::move(ended)) {}

    /// Runs `followOn` at the hand-over frame; at once for an empty name or a clip that cannot be loaded.
    void AddTransitionScreen(const std::string& name, const Action& followOn);
    bool isPlaying() const { return m_clip != nullptr; }

    /// Puts a node on the stage until the scope closes: on top, but below a transition that is playing.
    void attachBelow(Scope& owner, const NodePtr& node) const;

private:
    void RemoveTransitionScreen();

    Action m_ended;
    ClipPtr m_clip;
    Scope m_scope;
};

} // namespace pipkinvale
