#pragma once

#include "platform/audio/Mixer.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The tune behind the menu screens, and the remembered switch that turns it off.
class MenuMusic {
public:
    MenuMusic();

    /// From its beginning. Nothing plays while the switch is off or the app is in the background.
    void playBGSound();
    /// Starts it unless it is playing.
    void keepPlaying();
    void stop() { m_scope.close(); }

    bool isSwitchedOn() const;
    void flipSwitch();

private:
    Channel m_bgSoundChannel;
    Scope m_scope;
};

} // namespace pipkinvale
