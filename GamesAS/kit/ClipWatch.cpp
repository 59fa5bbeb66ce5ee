/*
 * Watches clips from a scope's frame tick, so closing the scope ends a watch without its callback.
 */
#include "GamesAS/kit/ClipWatch.h"

namespace pipkinvale {

Handle watchLabels(Scope& scope, const ClipPtr& clip, std::function<void(const std::string&)> onLabel)
{
    return scope.everyFrame([clip, onLabel = std::move(onLabel)] {
        if (!clip->frameLabel().empty())
            onLabel(clip->frameLabel());
    });
}

Handle whenFinished(Scope& scope, const ClipPtr& clip, Action then)
{
    // The callback has to cancel its own registration, whose handle exists only once everyFrame
    // has returned; the shared handle bridges that.
    const auto watch = std::make_shared<Handle>();
    return *watch = scope.everyFrame([clip, watch, then = std::move(then)] {
        if (!clip->isOnLastFrame())
            return;
        clip->stop();
        // Cancelled before going on, or the clip resting on its last frame would run the action
        // again on the next tick.
        watch->cancel();
        then();
    });
}

void showAndPlay(const ClipPtr& clip)
{
    clip->show();
    clip->gotoAndPlay(1);
}

void hideAndRewind(const ClipPtr& clip)
{
    clip->hide();
    clip->gotoAndStop(1);
}

Handle playThrough(Scope& scope, const ClipPtr& clip, Action then)
{
    // Rewinds first, as a clip still on its last frame would count as finished at once.
    showAndPlay(clip);
    return whenFinished(scope, clip, std::move(then));
}

} // namespace pipkinvale
