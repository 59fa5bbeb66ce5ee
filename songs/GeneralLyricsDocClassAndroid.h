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
    void checkLines();
    bool isDue(std::size_t line) const;
    void showNextLine();
    void write(const std::string& text);
    void release();

    const ClipPtr m_base = Clip::make("lyricsText");
    const ClipPtr m_highlight = Clip::make("lyricsHighlight");
    const ClipPtr m_mask;
    Colours m_colours = Colours::BlackThenWhite;

    std::string m_musicFile;
    Action m_ended;
    Channel m_channel;
    std::optional<int> m_position;

    std::vector<Line> m_lines;
    std::size_t m_next = 0;
    /// The line on show is too fresh to be replaced.
    bool m_blocked = false;
    /// A line was dropped to catch up, and no other may be until the next release.
    bool m_skipped = false;
    Tween m_wipe;
    Handle m_latestRelease;

    Scope m_song;
    Scope m_playing{m_song};
};

} // namespace pipkinvale::songs
