#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// On every tick on which the clip stands on a labelled frame, hands over the label.
Handle watchLabels(Scope& scope, const ClipPtr& clip, std::function<void(const std::string& label)> onLabel);

/// Runs `then` once, on the first tick on which the clip stands on its last frame, and stops the clip there.
Handle whenFinished(Scope& scope, const ClipPtr& clip, Action then);

/// Shows the clip and plays it from its first frame.
void showAndPlay(const ClipPtr& clip);
/// Hides the clip and stops it on its first frame.
void hideAndRewind(const ClipPtr& clip);

/// Shows the clip, plays it through once and goes on with `then`.
Handle playThrough(Scope& scope, const ClipPtr& clip, Action then);

} // namespace pipkinvale
