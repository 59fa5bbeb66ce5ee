#pragma once

#include "platform/motion/Beat.h"
#include "studio/kit/art/Art.h"
#include "studio/kit/clip/Motion.h"

#include <deque>

namespace studio {

class Clip;

/// The rate of every screen that does not set another.
inline constexpr double framesPerSecond = 24;

/// A screen's clock for what moves while it waits: each pose holds for `frames` frames of a timeline of `rate` frames
/// a second, from the timeline's first frame. Things that keep one beat and started together, or a whole number of
/// beats apart, all change on the same frames, and the frames between them paint nothing.
struct Beat {
    double rate = 60;
    int frames = 3;

    /// The whole number of beats that lasts about as long as `frames` at the rate of most screens, in frames.
    int lasting(int frames) const;
};

/// The beat of what a game shows while it waits for a touch, such as a hand that shows the way: twelve poses a second.
inline constexpr Beat gameBeat{framesPerSecond, platform::waitingBeat};

/// A box that the code writes text into.
struct TextBox {
    Rect box;
    double size = 40;
    Color color = palette::ink;
    std::string text;
    Align align = Align::Centre;
    bool wraps = false;
    /// The name under which a clip file exports the font. Empty: the first font that has the letters.
    std::string font;
};

/// Anything that can be put on a timeline, finished and cheap to copy. Keep one to place a thing many times.
class Piece {
public:
    Piece(const Art& art);
    Piece(const Clip& clip);
    Piece(const TextBox& text);

    const platform::SymbolPtr& symbol() const { return m_symbol; }

private:
    platform::SymbolPtr m_symbol;
};

/// One child of a clip: where it stands, when it is there, how it moves and how it starts out.
class Placement {
public:
    Placement& at(Point position);
    Placement& at(double x, double y) { return at({x, y}); }
    /// Scalings and flips multiply.
    Placement& scaled(double factor) { return scaled(factor, factor); }
    Placement& scaled(double x, double y);
    /// Scaled so that its first frame is this high.
    Placement& height(double height);
    Placement& rotated(double degrees);
    Placement& flipped();
    Placement& tinted(Color color, double amount = 1);

    /// By default it is there on every frame.
    Placement& during(int first, int last);
    Placement& from(int first);
    Placement& onFrame(int frame) { return during(frame, frame); }

    /// A keyframe, reached from the one before with this easing. Before the first and after the last the pose holds.
    Placement& key(int frame, const Pose& pose, Ease ease = Ease::QuadInOut);
    /// A move over all its frames, timed so that a cycle loops without a hitch. Moves and keyframes add up.
    Placement& loop(Move move);
    /// A move from t = 0 on `first` to t = 1 on `last`; its two ends hold before and after.
    Placement& move(int first, int last, Move move);

    Placement& hidden();
    /// Touches fall through it.
    Placement& deaf();
    /// It is the target of touches on anything in it.
    Placement& solid();
    Placement& stopped(int frame = 1);
    /// Plays from this frame, so that twins do not move in step.
    Placement& startingAt(int frame);
    /// Shows only where another child of the same clip has art; that child is not drawn.
    Placement& maskedBy(const Placement& mask);

private:
    friend class Clip;

    struct Keyframe {
        Pose pose;
        Ease ease;
    };
    struct TimedMove {
        int first;
        int last;
        Move move;
    };

    Placement(platform::SymbolPtr symbol, std::string name, int index, int clipFrames);

    /// Throws unless the frames lie in order within 1 to `limit`.
    void require(const char* what, int first, int last, int limit) const;
    Pose keyedPose(int frame) const;
    platform::Key keyAt(int frame) const;
    /// Each pose is taken from the first frame of its beat of `beat` frames, or of the child's span.
    platform::Track bake(int beat) const;

    platform::Track m_track;
    int m_index;
    int m_clipFrames;
    Pose m_place;
    std::map<int, Keyframe> m_keyframes;
    std::vector<Move> m_loops;
    std::vector<TimedMove> m_moves;
};

/// A timeline under construction.
/// Children lie in the order of their adding, and the clip's origin is the point (0, 0) of their positions.
class Clip {
public:
    explicit Clip(int frames = 1);

    /// A clip whose only child is this one: unnamed, or named as that of most clip files' roots is.
    static Clip holding(const Piece& child);
    static Clip holding(const std::string& name, const Piece& child);
    /// A clip whose only child is this one, and touches fall through it.
    static Clip untouchable(const Piece& child);
    /// One frame for each piece, stopped on the first: the looks that code chooses between.
    static Clip ofFrames(const std::vector<Piece>& looks);
    /// A piece that repeats one move for ever.
    static Clip looping(const Piece& piece, int frames, Move move);
    /// A piece that floats gently for ever. Neighbours take different turns, so that they do not move in step.
    static Clip floating(const Piece& piece, int frames, int turn = 0, double height = 6);

    /// Scenery: it has no name, and art stays a bare shape.
    Placement& add(const Piece& piece);
    /// A part that the code addresses; art is wrapped in a clip of one frame.
    Placement& add(const std::string& name, const Piece& piece);

    Clip& label(int frame, const std::string& text);
    Clip& stopAt(int frame);
    /// Nothing outside the region is drawn, hit or measured, also of what code adds later.
    Clip& confineTo(const Path& region);
    /// Holds each pose of its children for `frames` frames, from the first, as `Beat` tells: moves stay as fast and
    /// are shown less often. Throws unless the clip lasts a whole number of beats, since its next loop would start
    /// off the beat. The clip file keeps the beat, so that the clip changes pose on the stage's beat whenever it
    /// starts.
    Clip& onBeat(int frames);
    /// Makes the clip measure exactly this box on every frame, however its children move, so that a layout by size
    /// is exact. What lies outside is cut off; the box itself catches no touches.
    Clip& pinBounds(const Rect& box);

    int frames() const { return m_frames; }
    int beat() const { return m_beat; }
    /// As the app will measure it on a frame.
    Rect bounds(int frame = 1) const;
    /// What a frame shows, as a still picture; the clips inside are on their starting frames.
    Art still(int frame = 1) const;
    platform::SymbolPtr bake() const;

private:
    Placement& place(platform::SymbolPtr symbol, std::string name);

    int m_frames;
    std::deque<Placement> m_children;
    std::vector<platform::Label> m_labels;
    std::vector<int> m_stops;
    std::optional<Path> m_window;
    std::optional<Rect> m_pinnedBounds;
    int m_beat = 1;
};

} // namespace studio
