/*
 * Uses the music's own position as the clock for the words. While the music plays, each frame
 * rounds that position to a unit and compares it with the next two lines. A due line is written
 * twice, in two colours on top of each other, and a moving mask uncovers the upper one. The music
 * lives in an inner scope that a pause closes, while the words and the wipe stay in the outer one.
 */
#include "songs/GeneralLyricsDocClassAndroid.h"

#include "platform/data/Strings.h"
#include "shell/shared/Global.h"
#include "shell/shared/Library.h"
#include "shell/shared/Utilities.h"

#include <cmath>

namespace pipkinvale::songs {
namespace {

constexpr Duration lyricUnit = 505ms;
constexpr Duration blockingTime = 1s;
constexpr double lineHeight = 0.06;
constexpr double maskHeight = 0.1;
constexpr Color black = Color::rgb(0x000000);
constexpr Color white = Color::rgb(0xFFFFFF);

void writeInto(Clip& holder, const std::string& text, Color colour)
{
    // The text decides the size that is scaled, and the scaled size decides the place, so these
    // steps keep their order.
    const TextFieldPtr field = holder.textField("text");
    field->setStyle({.font = "Font1", .color = colour, .align = Align::Left});
    field->setText(text);
    holder.scaleToHeight(lineHeight * Global::height());
    holder.setPosition({(Global::width() - holder.width()) / 2, Global::height() - holder.height()});
}

} // namespace

GeneralLyricsDocClassAndroid::GeneralLyricsDocClassAndroid(Stage& stage) : m_maskMC(Library::create("mask_mc"))
{
    for (const ClipPtr& holder : {m_lyricsTextClip, m_lyricsHightlightClip}) {
        const TextFieldPtr field = TextField::make({});
        field->setName("text");
        holder->add(field);
        m_song.attach(holder, stage.handle());
    }
    Utilities::scalingHeight(m_maskMC, maskHeight);
    m_song.attach(m_maskMC, stage.handle());
    m_lyricsHightlightClip->setMask(m_maskMC);
}

void GeneralLyricsDocClassAndroid::addLyrics(const std::string& musicPath, const std::string& lyrics, Action ended)
{
    m_musicFile = musicPath + ".mp3";
    m_lyricsArray = linesOf(lyrics);
    m_ended = std::move(ended);
    playFrom(0ms);
}

void GeneralLyricsDocClassAndroid::tweenPause()
{
    m_playing.close();
    m_lyricsTween.pause();
}

void GeneralLyricsDocClassAndroid::tweenResume()
{
    playFrom(m_lyricsSoundChannel.position());
    m_lyricsTween.resume();
}

void GeneralLyricsDocClassAndroid::removeLyrics()
{
    m_song.close();
}

auto GeneralLyricsDocClassAndroid::linesOf(const std::string& lyrics) -> std::vector<Line>
{
    const std::vector<std::string> fields = split(lyrics, "$");
    std::vector<Line> lines;
    for (std::size_t i = 0; i + 2 < fields.size(); i += 3) {
        // For "2.3$5$Hello$" the unit is floor(4.6) = 4 and the wipe lasts 2.7 s. A start or end
        // that is no number, or an end before the start, gives a wipe of 0. A last group of fewer
        // than three fields is dropped.
        const auto start = toDouble(fields[i]), end = toDouble(fields[i + 1]);
        lines.push_back({.unit = start ? std::optional(std::floor(2 * *start)) : std::nullopt,
                         .wipeTime = 1s * (start && end ? std::max(*end - *start, 0.0) : 0.0),
                         .text = fields[i + 2]});
    }
    return lines;
}

void GeneralLyricsDocClassAndroid::playFrom(Duration position)
{
    // The end callback is copied, since every resume starts a new channel that needs it again.
    // Music that does not start gets no frame check, so the lyric position stays as it was.
    m_lyricsSoundChannel = mixer().play(m_playing, m_musicFile, {.start = position, .onEnd = m_ended});
    if (m_lyricsSoundChannel.isPlaying())
        m_playing.everyFrame([this] { chkLyrics(); });
}

void GeneralLyricsDocClassAndroid::chkLyrics()
{
    // Unit 4 holds from 1767.5 ms to 2272.5 ms, so a line of that unit has about half a second in
    // which to appear.
    m_position = int(std::lround(m_lyricsSoundChannel.position() / lyricUnit));
    if (isDue(m_lpos)) {
        displayText();
        m_latestRelease = m_song.after(blockingTime, [this] { setAlready_here(); });
    }
    // With lines at 4, 6 and 9, a 6 that stayed blocked is still the next line when 9 falls due.
    // It is dropped so that 9 can follow.
    if (isDue(m_lpos + 1)) {
        if (!m_lyrics_skip)
            ++m_lpos;
        m_lyrics_skip = true;
        displayText();
    }
}

bool GeneralLyricsDocClassAndroid::isDue(std::size_t line) const
{
    return line < m_lyricsArray.size() && m_lyricsArray[line].unit == *m_position;
}

void GeneralLyricsDocClassAndroid::displayText()
{
    if (m_already_here)
        return;
    m_already_here = true;
    const Line& line = m_lyricsArray[m_lpos++];
    write(line.text);

    // An older wipe that still runs lets go of the mask, but its end lifts the block all the same.
    const auto wipe = [this, next = m_lpos](double progress) {
        if (next == m_lpos)
            m_maskMC->setX(m_lyricsTextClip->x() - m_maskMC->width() * (1 - progress));
    };
    // For a text 300 wide at x 100, the mask goes from -200 through -50 to 100. It is put at its
    // start now, because write() has just given it a new width.
    wipe(0);
    m_lyricsTween = m_song.tween(line.wipeTime, wipe).ease(Ease::Linear).then([this] { m_already_here = false; });
}

void GeneralLyricsDocClassAndroid::write(const std::string& text)
{
    const bool startsBlack = m_colours == Colours::BlackThenWhite;
    writeInto(*m_lyricsTextClip, text, startsBlack ? black : white);
    writeInto(*m_lyricsHightlightClip, text, startsBlack ? white : black);
    m_maskMC->setWidth(m_lyricsTextClip->width());
    m_maskMC->setY(m_lyricsTextClip->y());
}

void GeneralLyricsDocClassAndroid::setAlready_here()
{
    m_latestRelease.cancel();
    m_lyrics_skip = false;
    m_already_here = false;
}

} // namespace pipkinvale::songs
