/*
 * Wires the shell's flows together: a choice in the menus launches content, and content that ends
 * reopens its category.
 */
#include "shell/MainScript.h"

#include "shell/shared/StageEvents.h"

namespace pipkinvale {

// m_menus is built before m_content, so its callbacks may use m_content only once that is built
// too.
MainScript::MainScript(const GameRegistry& games)
    : m_menus(m_core,
              {.contentChosen = [this](const ButtonRecord& record) { m_content.StartGameAfterDownload(record); },
               .categoryLeft = [this] { m_content.cancelLaunch(); }}),
      m_content(m_core, games,
                {.starting = [this] { makeRoomForContent(); },
                 .ended = [this](bool counts) { m_menus.reopenCategory(counts); }})
{
    m_scope.onEvent(events::GoToHomeScreen, [this] { m_menus.gotoHomeScreen(); });
}

bool MainScript::isReady() const
{
    // A visit without a start time is still launching, so the shell does not count as ready.
    const bool isLaunching = visit() && !visit()->startedAt;
    return currFrame() != Screen::Splash && !isBetweenScreens() && !m_menus.isArriving() && !isLaunching;
}

void MainScript::adsForGames(Scope& owner, Action next, int countGames)
{
    m_core.pacer.adsForGames(owner, std::move(next), countGames, category().style().frameRate);
}

void MainScript::makeRoomForContent()
{
    m_menus.closeCategory();
    m_lifecycle.forgetPhotoDialog();
}

} // namespace pipkinvale
