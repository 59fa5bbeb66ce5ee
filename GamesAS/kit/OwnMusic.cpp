/*
 * Starts a looping track from its beginning, after stopping the last one.
 */
#include "GamesAS/kit/OwnMusic.h"

#include "platform/audio/Mixer.h"

namespace pipkinvale {

void OwnMusic::play()
{
    stop();
    mixer().play(m_playing, m_path, {.times = Playback::forever});
}

} // namespace pipkinvale
