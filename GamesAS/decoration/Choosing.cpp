/*
 * Steps shared by the games that choose a thing and then dress it: a scrolling row of choices, the
 * switch to the dressing frame, and a back button that stands in for the shell's. Nothing is
 * stored here; handlers and undo steps go on the caller's scope, so closing that scope ends them.
 */
#include "GamesAS/decoration/Choosing.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Game.h"

namespace pipkinvale::decoration {
namespace {

constexpr double handHeight = 0.18;
constexpr double buttonHeight = 0.12;

} // namespace

void showChoiceRow(Scope& screen, const ClipPtr& clip, double rowHeight,
                   std::function<void(const std::string& name)> onChosen)
{
    const ClipPtr background = clip->child("bgsel");
    // Index 0 puts the background behind everything else in the clip.
    clip->addAt(background, 0);
    Utilities::fillScreen(background);

    const ClipPtr row = clip->child("treecontainer");
    for (const ClipPtr& button : row->clips("tree")) {
        button->gotoAndStop(1);
        // The name is copied into the handler, which outlives this loop.
        screen.onTap(button, [onChosen, name = button->name()] { onChosen(name); });
    }
    Utilities::scalingHeight(row, rowHeight);
    row->setPosition({});
    Utilities::addScroll(screen, {.content = row, .container = clip, .area = Global::screen()});

    const ClipPtr hand = clip->child("dragHand");
    Utilities::layOut(hand, handHeight, Global::at(0.5, 0.85));
    // The hand lies over the row, so presses must pass through it to the buttons.
    hand->setIgnoresPointer(true);
    hand->show();
    hand->raise();
    screen.onPress(row, [hand] { hideAndRewind(hand); });
}

ClipPtr showDressing(const ClipPtr& clip, int frame, const std::string& name)
{
    clip->gotoAndStop(frame);
    const ClipPtr background = clip->child("bg");
    Utilities::fillScreen(background);
    background->gotoAndStop(dice().range(1, 2));
    // Runs after the frame change, so that it works on the things of the dressing frame.
    for (const ClipPtr& thing : clip->clips("tree"))
        thing->setVisible(thing->name() == name);
    return clip->child(name);
}

ClipPtr bringOwnBackButton(Scope& screen, const std::string& symbol, const std::string& name, Action onTap)
{
    const NodePtr shellButton = mainScript().homeButton();
    // Only a visible shell button is hidden and given an undo, so one that was already hidden
    // stays so on closing.
    if (shellButton && shellButton->isVisible()) {
        shellButton->hide();
        screen.onClose([shellButton] { shellButton->show(); });
    }
    const ClipPtr button = Library::create(symbol, name);
    // Both margins come from the height and are therefore equal: 15.36 each on a height of 768.
    Utilities::layOut(button, buttonHeight, Point{0.02, 0.02} * Global::height());
    screen.attach(button, stage().handle());
    screen.onTap(button, std::move(onTap));
    return button;
}

} // namespace pipkinvale::decoration
