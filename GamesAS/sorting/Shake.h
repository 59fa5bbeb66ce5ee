#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::sorting {

/// The shake of a basket, a target or an area that was given the wrong thing: after a short pause it jerks a few
/// pixels to the right four times, each time from its place, and stands at its place again after half a second.
///
/// `restX` is its place in its parent, which the caller knows: a clip that is still shaking, or still sliding
/// in, stands elsewhere. The shake takes over the clip's x from any earlier shake or slide, and does not touch input.
Tween shakeTween(Scope& scope, const NodePtr& clip, double restX, Action ended = {});

} // namespace pipkinvale::sorting
