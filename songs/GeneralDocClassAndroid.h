#pragma once

#include "shell/shared/SongPlayer.h"
#include "songs/GeneralLyricsDocClassAndroid.h"
#include "songs/TAPDocClassAndroid.h"

namespace pipkinvale::songs {

/// Plays one rhyme. Each frame of the song's clip is a scene, whose children are its layers, and theirs its actors.
/// It lays each scene out, hands the actors to the tap engine, and moves on at the position that the scene names.
class GeneralDocClassAndroid : public SongPlayer {
public:
    explicit GeneralDocClassAndroid(Stage& stage) : m_screen(stage.size()), m_lyricsClass(stage) {}

    void loadRhyme(const ClipPtr& clip) override;
    void addLyrics(const std::string& musicPath, const std::string& lyrics, Action ended) override;
    void pause() override { m_lyricsClass.tweenPause(); }
    void resume() override { m_lyricsClass.tweenResume(); }
    void muteAll() override { m_tapClass.tapSound.muteAll(); }
    void removeAllStuff() override;

private:
    void setUpScene();
    void layOut(Clip& layer);
    void enlist(const ClipPtr& actor);
    void followMusic(int position);

    const Size m_screen;
    GeneralLyricsDocClassAndroid m_lyricsClass;
    TAPDocClassAndroid m_tapClass;
    ClipPtr m_song;
    /// The lyric position at which the scene on show ends.
    std::optional<double> m_sceneEnd;
    /// The actors that play from a numbered label when the lyric position reaches that number.
    std::vector<ClipPtr> m_cuedActors;
    Scope m_scope;
};

} // namespace pipkinvale::songs
