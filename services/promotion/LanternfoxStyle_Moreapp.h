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
    /// Gives the room that the rows take.
    Size layOutIcons(Clip& icons);
    void scroll(const ClipPtr& icons, double width, const Rect& room);
    void end();

    Scope m_screen;
};

} // namespace pipkinvale
