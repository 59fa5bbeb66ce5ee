#pragma once

#include "platform/audio/Mixer.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale::songs {

/// Plays a song's music and shows its words, a line at a time, along the bottom edge of the screen.
/// A second colour wipes over each line while it is sung.
class GeneralLyricsDocClassAndroid {
public:
    enum class Colours { BlackThenWhite, WhiteThenBlack };

    explicit GeneralLyricsDocClassAndroid(Stage& stage);

    /// `lyrics` is "start$end$text$" for each line, in seconds. `ended` runs at the end of the music.
    void addLyrics(const std::string& musicPath, const std::string& lyrics, Action ended);
    /// Each acts on the music, the wipe and the lyric position together.
    void tweenPause();
    void tweenResume();
    void removeLyrics();

    /// The song's clock: how far the music has played, in units of 505 ms. Nothing until it has started.
    std::optional<int> lyrics_pos() const { return m_position; }
    /// From the next line on.
    void setColours(Colours colours) { m_colours = colours; }

private:
    struct Line {
        /// The lyric position at which it is due: its start in half seconds. Nothing where that is no number.
        std::optional<double> unit;
        Duration wipeTime;
        std::string text;
    };

    static std::vector<Line> linesOf(const std::string& lyrics);
    void playFrom(Duration position);
    /// On every frame while the music plays: shows the line that is due.
    void chkLyrics();
    bool isDue(std::size_t line) const;
    /// Shows the next line, unless the one on show blocks it.
    void displayText();
    void write(const std::string& text);
    /// The release: a second after a line was due, another may replace it.
    void setAlready_here();

    const ClipPtr m_lyricsTextClip = Clip::make("lyricsText");
    const ClipPtr m_lyricsHightlightClip = Clip::make("lyricsHighlight");
    const ClipPtr m_maskMC;
    Colours m_colours = Colours::BlackThenWhite;

    std::string m_musicFile;
    Action m_ended;
    Channel m_lyricsSoundChannel;
    std::optional<int> m_position;

    std::vector<Line> m_lyricsArray;
    /// The next line to show.
    std::size_t m_lpos = 0;
    /// The line on show is too fresh to be replaced.
    bool m_already_here = false;
    /// A line was dropped to catch up, and no other may be until the next release.
    bool m_lyrics_skip = false;
    /// The wipe.
    Tween m_lyricsTween;
    Handle m_latestRelease;

    Scope m_song;
    Scope m_playing{m_song};
};

} // namespace pipkinvale::songs
