#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The celebration that the games share: one of three clips over the whole screen, with bubbles to pop.
class Victory {
public:
    /// Runs `ended` once the clip is gone. Changes nothing while a celebration is under way.
    void VictoryAnimation(Action ended);
    /// Without running `ended`.
    void removeVictoryAnim();
    bool isRunning() const { return m_ended != nullptr; }

private:
    void onVictoryLoaded(const ClipPtr& clip);
    void release(const ClipPtr& bubble);
    void popBubbles(const ClipPtr& burst);
    void LastFrameOfVictory();

    Action m_ended;
    Scope m_scope;
};

} // namespace pipkinvale
