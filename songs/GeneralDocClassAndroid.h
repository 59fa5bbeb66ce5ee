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
    /// Sets up the scene on show.
    void manageScene();
    /// Sizes and places a layer, and takes the colours of the words from its name.
    void manageScale(Clip& layer);
    /// Enlists an actor as what its name says it is.
    void categoriesAllClip(const ClipPtr& actor);
    void manageEnterFrame();
    /// On to the next scene.
    void nextSc();
    /// Plays the actors that have a cue at this lyric position.
    void checkPlayOnLyrics(int position);

    const Size m_screen;
    GeneralLyricsDocClassAndroid m_lyricsClass;
    TAPDocClassAndroid m_tapClass;
    /// The song's clip.
    ClipPtr m_mClip;
    /// The lyric position at which the scene on show ends.
    std::optional<double> m_lyricsChanPos;
    /// The actors that play from a numbered label when the lyric position reaches that number.
    std::vector<ClipPtr> m_lyricsClipArr;
    Scope m_scope;
};

} // namespace pipkinvale::songs
