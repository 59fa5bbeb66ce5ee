/*
 * Watches taps on the stage, and lays a brief touch catcher where a tap on a menu removed its own
 * target.
 */
#include "shell/DoubleTapGuard.h"

#include "shell/shared/Global.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {
namespace {

constexpr Duration doubleTapTime = 500ms;
/// A fraction of the screen's height.
constexpr double spotSize = 0.16;

} // namespace

DoubleTapGuard::DoubleTapGuard(std::function<bool()> isOnMenu)
{
    m_scope.onTap(stage().handle(), [this, isOnMenu = std::move(isOnMenu)](const TouchEvent& tap) {
        if (!tap.target->isOnStage() && isOnMenu())
            deafen(tap.position);
    });
}

void DoubleTapGuard::deafen(Point spot)
{
    const double side = spotSize * Global::height();
    // Closing drops the old catcher with its timer, so an earlier tap cannot cut short the new
    // one's 500 ms.
    m_deafSpot.close();
    m_deafSpot.attach(Utilities::touchCatcher(Rect::around(spot, side, side)), stage().handle());
    m_deafSpot.after(doubleTapTime, [this] { m_deafSpot.close(); });
}

} // namespace pipkinvale
