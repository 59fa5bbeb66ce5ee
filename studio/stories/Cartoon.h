#pragma once

#include "studio/kit/cast/Cast.h"
#include "studio/kit/sound/Sound.h"

#include <optional>

/// The words in which a story's scenes are written. Positions count from the middle of the screen, times are frames.
///
///     Cartoon scene(scenery::meadow(), 96);
///     scene.add(picture("red-apple")).at(200, ground - 100).move(40, 50, moves::popIn());
///     scene.hear(40, effect(Effect::Pop));
///     scene.play(Role(cast::Plum, {-1100, ground}).walksTo(-200, 40).says("An apple!", 30).does(Act::Cheer));
namespace studio::stories {

using cast::Act;

/// Where feet look right. All that matters lies within 720 to the left and to the right.
inline constexpr double ground = 380;
/// One who waits on the spot, behind a thought cloud or in a mini-game, changes pose on every this many frames, and
/// what floats above keeps the same beat, so that a scene at rest is painted only as often.
inline constexpr int waitingBeat = gameBeat.frames;

/// A place, or a part of one, in which what moves keeps the beat of those who wait, where its loop is a whole number
/// of beats.
Clip waitingBeatOf(Clip place);

/// A sound, and the frame on which it starts.
struct Cue {
    int frame;
    Sound sound;
};

/// The acting as a mirror would show it: walking to the left, waving the other hand.
cast::Acting mirrored(cast::Acting acting);
/// Holds the stance, breathing and blinking.
cast::Acting holding(const cast::Stance& stance);
/// Looks up at a thought cloud on the right.
cast::Acting wondering();

/// One monster's part in a scene: beats that follow each other and blend. The last one lasts until the scene ends.
class Role {
public:
    Role(cast::Member member, Point feet, cast::Costume costume = {}, double scale = 1);

    /// An act repeats at its own pace, unless it is made to be played once. 0 frames: its own length.
    Role& does(Act act, int frames = 0);
    /// Acting of one's own, whose cycle takes `cycle` frames.
    Role& does(cast::Acting acting, int frames, int cycle = 48);
    /// To the left or to the right. `Carry`, `Jump` and `Flap` are other ways to go.
    Role& walksTo(double x, int frames, Act gait = Act::Walk) { return walksTo({x, m_place.y}, frames, gait); }
    Role& walksTo(Point feet, int frames, Act gait = Act::Walk);
    /// In the monster's own voice. Allow about 8 frames a syllable.
    Role& says(const std::string& words, int frames, Act act = Act::Talk);

private:
    friend class Cartoon;

    struct Beat {
        /// Counted from 0.
        int start;
        int frames;
        cast::Acting acting;
        int cycle;
        bool repeats;
        Point from;
        Point to;
        /// Where it stands between turns.
        cast::Stance atEase;
    };

    Role& add(cast::Acting acting, int frames, int cycle, bool repeats, const cast::Stance& atEase = {});
    /// Its one act on the spot, or an error.
    const Beat& waiting() const;
    std::size_t beatOn(int frame) const;
    cast::Stance stanceOn(int frame) const;
    Point placeOn(int frame) const;
    Clip perform(int frames) const;
    Clip performInTurn(const cast::Turn& turn) const;

    cast::Member m_member;
    cast::Costume m_costume;
    double m_scale;
    Point m_place;
    int m_length = 0;
    std::vector<Beat> m_beats;
    std::vector<Cue> m_lines;
};

/// A scene: a clip that measures the whole screen on every frame, with a place behind everything and a soundtrack.
class Cartoon : public Clip {
public:
    /// The place measures `scenery::frame`. Keep it as a Piece to share it between scenes.
    explicit Cartoon(const Piece& place, int frames = 1);
    /// What moves in the place keeps the beat of those who wait, where its loop is a whole number of beats.
    explicit Cartoon(Clip place, int frames = 1);

    /// Puts the monster in front of what is there so far, from frame `first` on. A role of one beat on the spot loops
    /// by itself, so it also suits a cartoon of one frame, such as that of a mini-game or behind a thought cloud.
    Placement& play(const Role& role, int first = 1);
    /// Puts monsters that wait on the spot, each with one act, in front of what is there so far, from frame `first`
    /// on: they take turns to act, and between turns each stands at ease in the pose that its act starts from,
    /// blinking and glancing about, so that only one of them at a time is painted again. A turn lasts as long as the
    /// longest act, and the loop of all the turns a whole number of beats.
    Cartoon& playInTurns(const std::vector<Role>& roles, int first = 1);
    Cartoon& hear(int frame, const Sound& sound);

    /// Nothing for a silent scene.
    std::optional<Sound> soundtrack() const;

private:
    std::vector<Cue> m_cues;
};

} // namespace studio::stories
