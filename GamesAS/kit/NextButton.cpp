/*
 * Creates the next button, lays it out at the stage's far corner and ties both its place and its
 * tap to the given scope.
 */
#include "GamesAS/kit/NextButton.h"

#include "shell/shared/Game.h"

namespace pipkinvale {

ClipPtr placeNextButton(Scope& scope, Action onTap, double heightFraction)
{
    const ClipPtr button = Library::create("nextBtn");
    button->setName("nextBtn");
    Utilities::layOut(button, heightFraction, Global::at(1, 1));
    scope.attach(button, stage().handle());
    scope.onTap(button, std::move(onTap));
    return button;
}

} // namespace pipkinvale
