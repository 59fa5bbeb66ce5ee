#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Who plays a game's sounds. Only the service brings the music back after the app has been in the background.
enum class SoundSource { ownChannels, soundService };

/// The music and the effects of an engine whose games differ in who plays them. An empty path is silence.
class GameSounds {
public:
    /// Closing `game` stops them all.
    GameSounds(Scope& game, SoundSource source, std::string music = {});

    /// For the next `playMusic`.
    void setMusic(std::string path) { m_musicPath = std::move(path); }
    /// From its beginning, in a loop.
    void playMusic();
    void stopMusic() { m_music.close(); }
    void play(const std::string& path, Action ended = {});

private:
    Scope& m_game;
    const SoundSource m_source;
    std::string m_musicPath;
    Scope m_music;
};

} // namespace pipkinvale
