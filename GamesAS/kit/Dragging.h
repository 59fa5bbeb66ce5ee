#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Where a thing that the child let go of has come to rest.
enum class Landing { Arrived, Refused, Missed };

/// What happens when the child carries a thing to the place where it belongs.
struct Carry {
    /// The thing has arrived when their boxes overlap at the release.
    NodePtr target;
    /// A sibling that the press on the thing lifts in its stead, from where the thing stands: a picture held in the
    /// hand, say, while the thing itself stays behind. It is then what follows the finger, arrives or goes back.
    ClipPtr standIn;
    /// Each may be empty. The lift comes before the thing follows the finger, so it may move the thing under it.
    Action onLift;
    /// The thing stays where it was dropped, and takes no more presses.
    Action onArrive;
    /// The thing is back where it was picked up, and can be tried again.
    Action onMiss;
    /// In place of the overlap with `target`, for a thing that has several places, or a place that may say no.
    std::function<Landing()> judge;
    /// Like `onMiss`, for a thing that a place said no to. Without it, `onMiss` runs.
    Action onRefuse;
    /// A finger that slides off this, onto a button say, lets go of the thing as a release does.
    NodePtr letGoOnLeaving;
};

/// Lets the child drag `thing` (or its stand-in), which comes to the top of its parent, until it arrives or the scope
/// closes.
void dragToTarget(Scope& scope, const ClipPtr& thing, Carry carry);

} // namespace pipkinvale
