#pragma once

#include "studio/kit/Kit.h"
#include "studio/songs/Score.h"

#include <span>

namespace studio::songs {

/// A scene's origin is the middle of the screen, and this is where feet stand.
inline constexpr double floorLevel = 390;
/// Far enough to either side to be out of sight on the widest screen.
inline constexpr double wings = 1550;

/// What a monster does from a frame on, round and round.
struct Cue {
    Cue(int frame, cast::Act act) : Cue(frame, cast::actingOf(act), cast::framesOf(act)) {}
    Cue(int frame, cast::Acting acting, int period) : frame(frame), acting(std::move(acting)), period(period) {}

    int frame;
    cast::Acting acting;
    int period;
};

/// Something that answers a tap with a leap and a sound.
struct Role {
    /// With any name part that the player reads, but for "_TAP".
    std::string name;
    /// A folder's number and a file in it: "2_Dog".
    std::string sound;
    /// The width of its shadow on the ground.
    double shadow = 0;
    /// The name of a "_SYNC" or "_ASYNC" actor whose tap makes this one leap too.
    std::string follows = {};
};

/// The tap clip of a role. What it shows goes on acting during the leap.
Clip tappable(const Role& role, const Piece& look);

/// One scene of a song, whose frames keep time with the music. Its lines count from 0.
class Scene {
public:
    /// It is on show from the lyric position `position` until `end` seconds into the music.
    Scene(std::span<const SungLine> lines, int position, double end, const Piece& place);

    // When things are sung

    int frames() const { return m_layer.frames(); }
    /// A negative syllable counts from the end of the line.
    int at(int line, int syllable = 0) const;
    int endOf(int line) const;
    std::vector<int> notesOf(int firstLine, int lastLine) const;
    std::vector<int> notes() const { return notesOf(0, int(m_lines.size()) - 1); }
    std::vector<int> whenSung(const std::string& syllable) const;

    // What is in it, from back to front

    /// Never catches a touch.
    Placement& prop(const Piece& piece);
    /// A prop that pops up on one frame and away on another.
    Placement& prop(const Piece& piece, int from, int until);
    Placement& actor(const Role& role, const Piece& look);
    /// Stands on the floor, breathing, and hops on each of these frames.
    Placement& animal(Role role, const Art& art, const std::vector<int>& hops = {});
    /// Stands on the floor.
    Placement& monster(cast::Member member, const std::vector<Cue>& cues, const cast::Costume& costume = {},
                       const std::string& follows = {});
    /// Turns a somersault as each of these lines begins.
    Placement& tumbler(const Role& role, const Art& art, const std::vector<int>& lines);
    /// Ambles to and fro about its place, and stands still to answer a tap.
    Placement& wanderer(const Role& role, const Art& facingLeft, double reach);
    /// Crosses the whole screen from right to left, again and again.
    void runner(const Role& role, const Piece& look, Point start);
    /// A part of the scenery that sounds when it is tapped.
    void soundingArea(const std::string& sound, const Path& area);
    /// Bursts as the line begins.
    void confetti(int line);
    /// For a part with a timeline of its own making.
    Placement& part(const std::string& name, const Clip& clip) { return m_layer.add(name, clip); }

    // Looks for actors, as long as the scene

    /// An empty one, which stops on its last frame.
    Clip timeline() const;
    /// A monster that follows its cues and, while its mouth is a smile or a grin, sings along.
    Clip performance(cast::Member member, const std::vector<Cue>& cues, cast::Costume costume = {}) const;

    /// With a ribbon along the bottom edge, on which both black and white words can be read.
    Clip finish(Color ribbon) const;

private:
    int frameAt(double seconds) const;
    std::string cueBefore(int line) const;
    cast::Stance singing(cast::Stance stance, int frame) const;

    std::span<const SungLine> m_lines;
    double m_start;
    Clip m_layer;
};

/// Repeats a move that ends where it began, from each of these frames on.
Placement& onEach(Placement& placement, const std::vector<int>& frames, const Move& move, int length = 8);

} // namespace studio::songs
