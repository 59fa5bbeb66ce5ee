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
    const TextFieldPtr field = holder.textField("text");
    field->setStyle({.font = "Font1", .color = colour, .align = Align::Left});
    field->setText(text);
    holder.scaleToHeight(lineHeight * Global::height());
    holder.setPosition({(Global::width() - holder.width()) / 2, Global::height() - holder.height()});
}

} // namespace

GeneralLyricsDocClassAndroid::GeneralLyricsDocClassAndroid(Stage& stage) : m_mask(Library::create("mask_mc"))
{
    for (const ClipPtr& holder : {m_base, m_highlight}) {
        const TextFieldPtr field = TextField::make({});
        field->setName("text");
        holder->add(field);
        m_song.attach(holder, stage.handle());
    }
    Utilities::scalingHeight(m_mask, maskHeight);
    m_song.attach(m_mask, stage.handle());
    m_highlight->setMask(m_mask);
}

void GeneralLyricsDocClassAndroid::addLyrics(const std::string& musicPath, const std::string& lyrics, Action ended)
{
    m_musicFile = musicPath + ".mp3";
    m_lines = linesOf(lyrics);
    m_ended = std::move(ended);
    playFrom(0ms);
}

void GeneralLyricsDocClassAndroid::tweenPause()
{
    m_playing.close();
    m_wipe.pause();
}

void GeneralLyricsDocClassAndroid::tweenResume()
{
    playFrom(m_channel.position());
    m_wipe.resume();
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
        const auto start = toDouble(fields[i]), end = toDouble(fields[i + 1]);
        lines.push_back({.unit = start ? std::optional(std::floor(2 * *start)) : std::nullopt,
                         .wipeTime = 1s * (start && end ? std::max(*end - *start, 0.0) : 0.0),
                         .text = fields[i + 2]});
    }
    return lines;
}

void GeneralLyricsDocClassAndroid::playFrom(Duration position)
{
    m_channel = mixer().play(m_playing, m_musicFile, {.start = position, .onEnd = m_ended});
    if (m_channel.isPlaying())
        m_playing.everyFrame([this] { checkLines(); });
}

void GeneralLyricsDocClassAndroid::checkLines()
{
    m_position = int(std::lround(m_channel.position() / lyricUnit));
    if (isDue(m_next)) {
        showNextLine();
        m_latestRelease = m_song.after(blockingTime, [this] { release(); });
    }
    if (isDue(m_next + 1)) {
        if (!m_skipped)
            ++m_next;
        m_skipped = true;
        showNextLine();
    }
}

bool GeneralLyricsDocClassAndroid::isDue(std::size_t line) const
{
    return line < m_lines.size() && m_lines[line].unit == *m_position;
}

void GeneralLyricsDocClassAndroid::showNextLine()
{
    if (m_blocked)
        return;
    m_blocked = true;
    const Line& line = m_lines[m_next++];
    write(line.text);

    // An older wipe that still runs lets go of the mask, but its end lifts the block all the same.
    const auto wipe = [this, next = m_next](double progress) {
        if (next == m_next)
            m_mask->setX(m_base->x() - m_mask->width() * (1 - progress));
    };
    wipe(0);
    m_wipe = m_song.tween(line.wipeTime, wipe).ease(Ease::Linear).then([this] { m_blocked = false; });
}

void GeneralLyricsDocClassAndroid::write(const std::string& text)
{
    const bool startsBlack = m_colours == Colours::BlackThenWhite;
    writeInto(*m_base, text, startsBlack ? black : white);
    writeInto(*m_highlight, text, startsBlack ? white : black);
    m_mask->setWidth(m_base->width());
    m_mask->setY(m_base->y());
}

void GeneralLyricsDocClassAndroid::release()
{
    m_latestRelease.cancel();
    m_skipped = false;
    m_blocked = false;
}

} // namespace pipkinvale::songs
