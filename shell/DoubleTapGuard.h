#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Small children tap twice, and the next screen often has a button just where the last one had. So where a tap has
/// taken its own target away, the spot is deaf for a moment.
class DoubleTapGuard {
public:
    /// `isOnMenu` is asked after the tap: what is tapped away in a game is the game's affair.
    explicit DoubleTapGuard(std::function<bool()> isOnMenu);

private:
    void deafen(Point spot);

    Scope m_scope;
    Scope m_deafSpot;
};

} // namespace pipkinvale
