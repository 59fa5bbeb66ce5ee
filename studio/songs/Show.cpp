/*
 * Assembles a song from its scenes and registers it under its key. The recipe of a Rhyme looks up
 * the score, builds a title scene of no lines, lets the staging add its own scenes and then
 * finishes the show. Show::scene hands out lines and times in call order, so the title has to come
 * first and the scenes must use up the lines exactly.
 */
#include "studio/songs/Show.h"

#include <stdexcept>

namespace studio::songs {
namespace {

/// The hero takes the stage between two dancers, who leap when it is tapped.
void introduce(Show& show, const Score& score, const Rhyme::Staging& staging)
{
    // The score has to be an element of scores() itself, since its number is found from its
    // address; a copy would not do.
    const int number = int(&score - scores().data());
    Scene& scene = show.scene(0, scenery::stage(number));
    scene.prop(widgets::sign(score.title).fitted(1080, 200)).at(0, -530);
    for (const int side : {-1, 1}) {
        const cast::Act dance = number % 2 == 0 ? cast::Act::Sway : cast::Act::Twist;
        scene.monster(cast::nth(number * 3 + side + 2), {{1, cast::Act::Wave}, {48, dance}}, {}, "hero_SYNC")
            .at(side * 490, floorLevel)
            .scaled(0.9);
        scene.prop(Clip::looping(picture("musical-notes", 110).tinted(palette::white, 1), 40, moves::bob(16)))
            .at(side * 330, -170)
            .rotated(side * 12);
    }
    const Clip bouncing = Clip::looping(staging.emblem().fitted(520, 470).standing(), 24, moves::bounce(26));
    scene.part("hero_SYNC", tappable({"hero", staging.sound, 380}, bouncing).label(12, "SYNCPLAY")).at(0, floorLevel);
}

} // namespace

Scene& Show::scene(int lines, const Piece& place)
{
    const std::size_t first = m_nextLine;
    m_nextLine += std::size_t(lines);
    if (m_nextLine > m_timing.lines.size())
        throw std::logic_error("the song has fewer lines than its scenes");
    // A scene lasts until the next one's first line begins, or to the end of the music. That
    // position is kept in m_ends and starts the next scene, so no gap opens between them.
    const double end = m_nextLine < m_timing.lines.size() ? m_timing.lines[m_nextLine].start() : m_timing.seconds;
    const int start = m_ends.empty() ? 0 : m_ends.back();
    m_ends.push_back(positionFor(end));
    return m_scenes.emplace_back(std::span(m_timing.lines).subspan(first, std::size_t(lines)), start, end, place);
}

Clip Show::finish(Color ribbon) const
{
    if (m_nextLine != m_timing.lines.size())
        throw std::logic_error("the song's last lines have no scene");
    Clip song(int(m_scenes.size()));
    for (std::size_t i = 0; i < m_scenes.size(); ++i) {
        // Each scene has one frame of the song to itself, and its name carries the position at
        // which it ends.
        const int frame = int(i) + 1;
        song.add("scene" + std::to_string(frame) + "_C_WB_" + std::to_string(m_ends[i]), m_scenes[i].finish(ribbon))
            .onFrame(frame);
    }
    return song;
}

Rhyme::Rhyme(const std::string& key, Staging staging, std::source_location where)
{
    // Captures copies, so that cooking does not depend on the constructor's arguments still being
    // there.
    const auto cook = [key, staging](Studio& studio) {
        const Score& score = scoreOf(key);
        Show show(score);
        introduce(show, score, staging);
        staging.stage(show);
        studio.clip("ExtraSounds/" + folder + "/SWF/" + key, show.finish(staging.ribbon));
    };
    Recipe(key, cook, where);
    Cover("MonsterRhymes_songs", key, staging.emblem, where);
}

} // namespace studio::songs
