#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The rhyme player, as the shell drives it: one for each song. The shell owns the song's clip and its buttons.
class SongPlayer {
public:
    virtual ~SongPlayer() = default;

    /// Takes over the scenes of the song's clip, which is on the stage at the origin.
    virtual void loadRhyme(const ClipPtr& clip) = 0;
    /// Starts the music, whose path lacks its ".mp3", and the lyrics that go with it.
    /// `ended` runs when the music has played to its end, whether or not it was paused on the way.
    virtual void addLyrics(const std::string& musicPath, const std::string& lyrics, Action ended) = 0;

    /// Each acts on the music and the lyrics together. The shell calls them in turn, pause() first.
    virtual void pause() = 0;
    virtual void resume() = 0;
    /// Stops the sound that the last tap or cue started.
    virtual void muteAll() = 0;

    /// Called once, when the song is left.
    virtual void removeAllStuff() = 0;
};

} // namespace pipkinvale
