/*
 * Places a hint hand by stage coordinates. The hand ignores the pointer, so touches reach what
 * lies beneath it.
 */
#include "GamesAS/kit/HintHand.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {

Tween glideHand(Scope& scope, const NodePtr& hand, Point from, Point to, Duration time)
{
    hand->setIgnoresPointer(true);
    hand->show();
    Utilities::placeOnStage(hand, from);
    scope.onClose([hand] { hand->hide(); });
    // The tween moves the hand within its parent, hence the conversion from the stage.
    return scope.tween(hand, time).moveTo(hand->parent()->fromStage(to)).repeat(Tween::forever).onBeat(hintBeat);
}

// Takes no scope, so the caller has to hide the hand.
void pointHandAt(const ClipPtr& hand, const Node& target)
{
    hand->setIgnoresPointer(true);
    Utilities::placeOnStage(hand, target.toStage({}));
    showAndPlay(hand);
}

} // namespace pipkinvale
