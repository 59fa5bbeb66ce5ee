#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// A game's looping music on a channel of its own. The shell knows nothing of it: once a stop of all sounds has
/// silenced it, it stays silent until the game plays it again.
class OwnMusic {
public:
    OwnMusic(Scope& game, std::string path = {}) : m_playing(game), m_path(std::move(path)) {}

    /// For the next `play`.
    void setPath(std::string path) { m_path = std::move(path); }
    /// From its beginning.
    void play();
    void stop() { m_playing.close(); }

private:
    Scope m_playing;
    std::string m_path;
};

} // namespace pipkinvale
