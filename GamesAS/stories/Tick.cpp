/*
 * Switches a tick between two frames, and the current frame alone tells lightTick whether a tap
 * handler was already added.
 */
#include "GamesAS/stories/Tick.h"

namespace pipkinvale::stories {

void dimTick(const ClipPtr& tick)
{
    tick->gotoAndStop(2);
    tick->setAlpha(0.5);
}

void lightTick(Scope& scope, const ClipPtr& tick, Action onTap)
{
    if (tick->currentFrame() == 1)
        return;
    tick->gotoAndStop(1);
    tick->setAlpha(1);
    scope.onTap(tick, std::move(onTap));
}

} // namespace pipkinvale::stories
