/*
 * Sends music and effects to the channel chosen at construction. The music has a scope of its own
 * inside the game's, so it can stop while effects play on.
 */
#include "GamesAS/kit/GameSounds.h"

#include "shell/shared/SoundManagerAndroid.h"

namespace pipkinvale {

GameSounds::GameSounds(Scope& game, SoundSource source, std::string music)
    : m_game(game), m_source(source), m_musicPath(std::move(music)), m_music(game)
{
}

void GameSounds::playMusic()
{
    // Keeps a second call from laying one loop over another.
    stopMusic();
    if (m_musicPath.empty())
        return;
    if (m_source == SoundSource::soundService)
        sounds().playBG(m_music, m_musicPath);
    else
        mixer().play(m_music, m_musicPath, {.times = Playback::forever});
}

void GameSounds::play(const std::string& path, Action ended)
{
    // An empty path returns without running the ended action, so no needed step may depend on it.
    if (path.empty())
        return;
    if (m_source == SoundSource::soundService)
        sounds().playSound(m_game, path, std::move(ended));
    else
        mixer().play(m_game, path, {.onEnd = std::move(ended)});
}

} // namespace pipkinvale
