#pragma once

#include "shell/Transition.h"
#include "shell/catalogue/SongList.h"
#include "shell/shared/SongPlayer.h"

namespace pipkinvale {

/// Keeps the rhyme player of the song on show, and the buttons that pause and resume it.
class SongControl {
public:
    explicit SongControl(const Transition& transition) : m_transition(transition) {}

    /// Starts the song. `ended` runs at the end of the music, unless the song was resumed after its first five
    /// seconds: such a song stays on its last scene.
    void swfLoadComplete(std::unique_ptr<SongPlayer> player, const ClipPtr& clip, const Song& song, Action ended);
    /// The song is being left: from now on nothing pauses, resumes or ends it.
    void release();
    void removeAllStuff();

    /// Each changes nothing for a song that is so already, or has been released.
    void pauseSong();
    void resumeSongs();

private:
    enum class State { Released, Playing, Paused };

    void addPauseButton();
    void addResumeButton();

    const Transition& m_transition;
    /// The rhyme player; null between songs.
    std::unique_ptr<SongPlayer> m_GenAS;
    State m_state = State::Released;
    bool m_leavesAtEnd = false;
    Scope m_controls;
    Scope m_pause{m_controls};
};

} // namespace pipkinvale
