#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::coloring {

/// What lies around the page in the games that are coloured with crayons.
struct Desk {
    /// Fills the screen left of the palette.
    ClipPtr board;
    double boardWidth = 0;
    ClipPtr nextButton;

    /// Lays out "pallet", "colourBoard", "saveBtn" and "clrBtn" of the clip, and puts up the Next button.
    static Desk layOut(Scope& scope, const ClipPtr& clip, Action onClear, Action onNext);
};

} // namespace pipkinvale::coloring
