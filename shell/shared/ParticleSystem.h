#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The sparkles that trail a finger on the menu screens.
class ParticleSystem : public Current<ParticleSystem> {
public:
    /// Starts afresh, with a kind picked by chance.
    static void startSystem();
    static void stopSystem();

private:
    void emitAt(Point position, const ClipPtr& container, const std::string& kind);

    Scope m_trail;
};

} // namespace pipkinvale
