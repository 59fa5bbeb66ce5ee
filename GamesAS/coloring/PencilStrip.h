#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::coloring {

/// The scrolling column of pencils of the coloring pages, and the hand that shows how to scroll it.
class PencilStrip {
public:
    /// Moves the pencils of the game's clip into a strip over its "pallet", and slides that in.
    PencilStrip(Scope& owner, const ClipPtr& game, Action onArrival);

    const std::vector<ClipPtr>& pencils() const { return m_pencils; }
    /// Holds the strip.
    const ClipPtr& column() const { return m_column; }
    /// For good.
    void stopHint();

private:
    void linePencilsUp(double width);
    void showHint(const Rect& palette);

    std::vector<ClipPtr> m_pencils;
    ClipPtr m_column = Clip::make();
    ClipPtr m_strip = Clip::make();
    ClipPtr m_hand;
    bool m_hintWanted = true;
    Scope m_scope;
    Scope m_hint{m_scope};
};

} // namespace pipkinvale::coloring
