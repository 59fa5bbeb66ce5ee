/*
 * Lays out the category list as a flat panel. Nothing slides in, so its tiles take taps as soon as
 * build() returns.
 */
#include "shell/screens/MainPanelGP.h"

#include "services/adverts/AdsHandler.h"
#include "shell/shared/Language.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {

void MainPanelGP::build(Entry entry)
{
    AdsHandler::followSwitch();
    Utilities::fillScreen(m_screen->child("bg"));

    const ClipPtr tiles = m_screen->child("btns");
    showLanguageFrame(tiles);
    Utilities::layOut(tiles, 1, {});
    for (const ClipPtr& tile : tiles->clips())
        caption(tile, Language::BOX_LAYOUT, Language::BOX_LAYOUT);
    AddHomeButton(0);
    AddSettingButton();
    // The tiles lie directly in the clip that scrolls, so it is passed both as strip and as their
    // parent.
    AddSelectionScreenListeners(tiles, tiles, Global::screen(), entry.position);
}

} // namespace pipkinvale
