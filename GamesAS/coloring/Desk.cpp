/*
 * Sets the palette flush with the right edge, gives the board the width that is left, and places
 * the buttons, with Next layered above the clip.
 */
#include "GamesAS/coloring/Desk.h"

#include "GamesAS/kit/NextButton.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::coloring {

Desk Desk::layOut(Scope& scope, const ClipPtr& clip, Action onClear, Action onNext)
{
    constexpr double buttonHeight = 0.12;

    const ClipPtr palette = clip->child("pallet");
    Utilities::scalingHeight(palette, 1.01);
    // Read after the scaling. On a screen 1000 wide with a palette of 150, the board gets 850 and
    // the palette's x becomes 925.
    const double boardWidth = Global::width() - palette->width();
    palette->setPosition({boardWidth + palette->width() / 2, Global::height() / 2});

    const ClipPtr board = clip->child("colourBoard");
    board->setPosition({});
    board->setWidth(boardWidth);
    board->setHeight(Global::height());

    const ClipPtr clearButton = clip->child("clrBtn");
    Utilities::layOut(clip->child("saveBtn"), buttonHeight, Global::at(0, 1));
    Utilities::layOut(clearButton, buttonHeight, Global::at(0, 1));
    // Both buttons were laid out at the same corner, so this one moves aside by its own width.
    clearButton->setX(clearButton->width());
    scope.onPress(clearButton, std::move(onClear));

    const ClipPtr nextButton = placeNextButton(scope, std::move(onNext));
    nextButton->setX(boardWidth);
    // Just above the game, and so beneath a transition that is still running.
    stage().addAt(nextButton, stage().indexOf(*clip) + 1);
    return {board, boardWidth, nextButton};
}

} // namespace pipkinvale::coloring
