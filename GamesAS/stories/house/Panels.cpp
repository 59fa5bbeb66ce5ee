/*
 * Pins the category panel to the right edge and parks the tick beside it.
 */
#include "GamesAS/stories/house/Panels.h"

#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {

ClipPtr setUpPanels(const ClipPtr& view)
{
    const ClipPtr camera = view->child("savebtn");
    camera->gotoAndStop(1);
    camera->hide();
    Utilities::fillScreen(view);

    const ClipPtr panel = view->child("panel");
    Utilities::placeOnStage(panel, Global::at(1, 0.5));
    const ClipPtr tick = view->child("rightSign");
    // Measured from the panel's x, so the panel must be placed first.
    tick->setX(panel->x() - 2 * panel->width());
    return tick;
}

} // namespace pipkinvale::stories
