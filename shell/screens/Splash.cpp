/*
 * Plays the logo animation and its music once, then reports the end; closing m_scope ends both and
 * removes the screen.
 */
#include "shell/screens/Splash.h"

#include "platform/audio/Mixer.h"
#include "shell/shared/FrameRates.h"
#include "shell/shared/Library.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {

void Splash::AddSplashScreen(Action ended)
{
    stage().setFrameRate(frameRates::menu);
    const ClipPtr screen = Library::create("SplashScreen", "splashScreen");
    Utilities::fillScreen(screen);
    m_scope.attach(screen, stage().handle());
    mixer().play(m_scope, "tavvy_music.mp3");

    const ClipPtr animation = screen->child("splash");
    m_scope.atFrame(animation, animation->totalFrames(), [animation, ended = std::move(ended)] {
        // Stopped before the callback, so the last frame holds instead of looping.
        animation->stop();
        ended();
    });
}

} // namespace pipkinvale
