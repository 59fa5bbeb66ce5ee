#include "GamesAS/kit/NextButton.h"

#include "shell/shared/Game.h"

namespace pipkinvale {

ClipPtr placeNextButton(Scope& scope, Action onTap, double heightFraction)
{
    const ClipPtr button = Library::create("nextBtn");
    button->setName("nextBtn");
    Utilities::layOut(button, heightFraction, Global::at(1, 1));

    scope.attach(button, stage().handle());
    // With no transition running the topmost thing is the game's own clip, whose background would hide the button.
    if (const int below = stage().childCount() - 2; below >= 0 && mainScript().isTransition(*stage().childAt(below)))
        stage().addBelowTop(button);
    scope.onTap(button, std::move(onTap));
    return button;
}

} // namespace pipkinvale
