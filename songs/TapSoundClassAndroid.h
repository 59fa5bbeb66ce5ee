#pragma once

#include "shell/shared/SoundManagerAndroid.h"

namespace pipkinvale::songs {

/// Plays the sounds that a song's art names in its frame labels: "PS_2_Dog" is "CommonSounds/animals/Dog.mp3".
class TapSoundClassAndroid {
public:
    /// A label that names no folder, or a file outside its folder, plays nothing.
    void loadAndPlaySound(const std::string& label);
    /// Stops the sound started last. Earlier ones play on.
    void muteAll();

private:
    SoundId m_lastSound = 0;
    Scope m_scope;
};

} // namespace pipkinvale::songs
