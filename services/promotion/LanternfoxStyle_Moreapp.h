#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The full-screen grid of our other apps, between the splash and the home screen.
class LanternfoxStyle_Moreapp : public Current<LanternfoxStyle_Moreapp> {
public:
    /// Shows the apps of the splash feed, which must be ready. Ends with "GoToHomeScreen": on a tap of the play
    /// button, or by itself when there is nothing to show.
    static void show();

private:
    void open(const ClipPtr& content);
    ClipPtr layOutIcons();
    void present(const ClipPtr& icons, const ClipPtr& spacer, const Rect& room);
    void end();

    Scope m_screen;
};

} // namespace pipkinvale
