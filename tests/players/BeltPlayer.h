#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// The kinds of panel on the journeys' belts, as a child tells them apart by what they show.
enum class PanelKind { Jigsaw, Word, Sorting, Counting, Collecting };

/// Waits until the belt stands still at a panel, and returns that panel.
ClipPtr waitForPanel(Child& child);
PanelKind kindOf(const ClipPtr& panel);
/// Plays the panel's activity through, and waits until the belt has taken note.
void solve(Child& child, const ClipPtr& panel);
void skip(Child& child);

} // namespace pipkinvale
