#include "GamesAS/kit/PushButton.h"

namespace pipkinvale {

void armButton(Scope& scope, const ClipPtr& button, Action onTap)
{
    button->gotoAndStop(1);
    button->setAnswersForChildren(true);
    // The release is awaited only after a press: armed at once, a second button's listener would replace the first's.
    scope.onPress(button, [&scope, button] {
        button->gotoAndStop(2);
        scope.onRelease([button] { button->gotoAndStop(1); });
    });
    scope.onTap(button, std::move(onTap));
}

} // namespace pipkinvale
