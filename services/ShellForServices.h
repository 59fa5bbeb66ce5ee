#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// What the services need of MainScript.
class ShellForServices : public Current<ShellForServices> {
public:
    /// The gate that paces interstitials reopens a full 90 s from now.
    virtual void restartGateTimer() = 0;
    /// Whether a game, the drawing lesson or a story is the screen on show.
    virtual bool isInGame() const = 0;
    /// The promotion grid has become the screen on show.
    virtual void promotionGridShown() = 0;
    /// Opens the app's own rating popup, as no button does.
    virtual void promptForRating() = 0;

protected:
    ~ShellForServices() = default;
};

} // namespace pipkinvale
