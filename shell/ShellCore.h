#pragma once

#include "shell/BackButton.h"
#include "shell/InterstitialPacer.h"
#include "shell/MenuMusic.h"
#include "shell/Screen.h"
#include "shell/catalogue/Catalogue.h"
#include "shell/catalogue/SongList.h"

namespace pipkinvale {

/// What the menus, the popups and the running content share.
struct ShellCore {
    Screen currFrame = Screen::Splash;
    /// The category that was opened last; every way back from its content leads to it.
    Category category;
    /// Both are empty until start-up has read them.
    Catalogue catalogue;
    SongList songs;

    MenuMusic music;
    Transition transition{[this] {
        // The drawing lesson keeps the button under the cover of its tutorial.
        if (!category.isDrawingLesson())
            backButton.raise();
    }};
    BackButton backButton{transition};
    InterstitialPacer pacer;
};

} // namespace pipkinvale
