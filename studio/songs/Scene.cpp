/*
 * Turns sung lines into the frames of an animated scene and fills it with pieces, many of which
 * answer taps. A Scene maps seconds to its own frames, counted from 1, and gathers its pieces from
 * back to front in m_layer; finish returns a copy with the ribbon on top. Actors and tumblers
 * share addLeap, which builds a rest on frame 1 and a leap after it. Monsters take their stance
 * from a list of cues, to which singing adds the mouth.
 */
#include "studio/songs/Scene.h"

#include "studio/kit/art/Arrange.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/clip/Snapshot.h"

#include <algorithm>

namespace studio::songs {
namespace {

/// Lets a move that starts on the last note run to its end.
constexpr int spareFrames = 48;
constexpr int leapFrames = 22;
constexpr int blendFrames = 6;
/// The least that a small finger can hit.
constexpr double fingerRadius = 70;

Pose leap(double t)
{
    Pose pose = moves::bounce(80)(t);
    // Two sways that die away: 0 at t = 0, nearly 8 at t = 0.125, and 0 again at the end, so the
    // figure is upright when it comes to rest.
    pose.rotation = 9 * std::sin(4 * pi * t) * (1 - t);
    return pose;
}

/// Frame 1 is the rest, and the leap follows it.
Placement& addLeap(Clip& clip, const Role& role, const Piece& look)
{
    const Rect size = boundsOf(*look.symbol(), 1);
    if (role.shadow > 0)
        clip.add(widgets::groundShadow(role.shadow)).deaf();
    clip.add(touchArea(circle(size.centre(), fingerRadius)));
    clip.add(widgets::starBurst(std::clamp(size.width * 0.75, 130.0, 300.0), leapFrames - 2))
        .at(size.centre())
        .during(3, leapFrames);
    clip.label(1, "stop").label(3, "PS_" + role.sound);
    return clip.add(look).move(1, leapFrames, leap);
}

// Plays the cues over one another in list order, so they must be sorted by frame. A later cue
// takes over within 6 frames: for one at 50, frame 53 is half the old stance and half the new. A
// cue on frame 1 is taken whole, with no blend from the default stance. Each period must be above
// 0, as the age is taken modulo it.
cast::Stance stanceAt(const std::vector<Cue>& cues, int frame)
{
    const auto of = [frame](const Cue& cue) {
        return cue.acting(double((frame - cue.frame) % cue.period) / cue.period);
    };
    cast::Stance stance;
    for (const Cue& cue : cues)
        if (const double age = frame - cue.frame; age >= 0)
            stance = cue.frame == 1 ? of(cue) : cast::blend(stance, of(cue), std::min(age / blendFrames, 1.0));
    return stance;
}

std::string laughOf(cast::Member member)
{
    constexpr std::array laughs{"9_LaughBoy1", "9_LaughMan9",  "6_WooHooCartoon3",
                                "9_LaughBoy3", "6_YipeeGirl1", "9_LaughCartoon3"};
    return laughs[std::size_t(member) % laughs.size()];
}

Art ribbonOf(Color colour)
{
    constexpr double top = 466, scallop = 64;
    Art art;
    // White goes first and 7 higher, so a rim of it shows above the coloured ribbon drawn over it.
    for (const auto& [paint, rise] : {std::pair{palette::white, 7.0}, {colour, 0.0}}) {
        art += fill(box({wholeScreen.x, top - rise, wholeScreen.width, wholeScreen.bottom() - top + rise}), paint);
        art += repeated(fill(ellipse({wholeScreen.x, top + 8 - rise}, 38, 20), paint), 41, {scallop, 0});
    }
    return art;
}

} // namespace

Clip tappable(const Role& role, const Piece& look)
{
    Clip clip(leapFrames);
    addLeap(clip, role, look);
    if (!role.follows.empty())
        clip.label(2, role.follows);
    if (role.name.ends_with("_ASYNC"))
        clip.label(leapFrames / 2, "PLAYANOTHER");
    return clip;
}

Scene::Scene(std::span<const SungLine> lines, int position, double end, const Piece& place)
    : m_lines(lines), m_start(std::max(0.0, startOfPosition(position))), m_layer(frameAt(end) + spareFrames)
{
    m_layer.add(place).at(wholeScreen.topLeft()).deaf();
}

int Scene::frameAt(double seconds) const
{
    // A position may begin up to 0.04 s after the first note it shows, so a time before the start
    // counts as frame 1.
    return std::max(1, int((seconds - m_start) * framesPerSecond));
}

int Scene::at(int line, int syllable) const
{
    const std::vector<Syllable>& syllables = m_lines[std::size_t(line)].syllables;
    // In a line of 7 syllables, -1 becomes 6. An index out of range throws, even -8, which wraps
    // to a huge number; the line number has to be a valid one.
    return frameAt(syllables.at(std::size_t(syllable < 0 ? std::ssize(syllables) + syllable : syllable)).note.start);
}

int Scene::endOf(int line) const
{
    return frameAt(m_lines[std::size_t(line)].end());
}

std::vector<int> Scene::notesOf(int firstLine, int lastLine) const
{
    std::vector<int> frames;
    for (int line = firstLine; line <= lastLine; ++line)
        for (const Syllable& syllable : m_lines[std::size_t(line)].syllables)
            frames.push_back(frameAt(syllable.note.start));
    return frames;
}

std::vector<int> Scene::whenSung(const std::string& text) const
{
    std::vector<int> frames;
    for (const SungLine& line : m_lines)
        for (const Syllable& syllable : line.syllables)
            if (syllable.text == text)
                frames.push_back(frameAt(syllable.note.start));
    return frames;
}

/// A cued actor holds on its label for the length of a position, so its cue is the one before the line's.
std::string Scene::cueBefore(int line) const
{
    return std::to_string(positionFor(m_lines[std::size_t(line)].start()) - 1);
}

Placement& Scene::prop(const Piece& piece)
{
    return m_layer.add(piece).deaf();
}

Placement& Scene::prop(const Piece& piece, int from, int until)
{
    constexpr int pop = 6;
    Placement& placement = prop(piece).during(from, until).move(from, from + pop, moves::popIn());
    // Something that stays until the last frame gets no closing pop, so it is still there when the
    // scene stops.
    return until < frames() ? placement.move(until - pop, until, moves::popOut()) : placement;
}

Placement& Scene::actor(const Role& role, const Piece& look)
{
    return m_layer.add(role.name + "_TAP", tappable(role, look));
}

Placement& Scene::animal(Role role, const Art& art, const std::vector<int>& hops)
{
    role.shadow = art.bounds().width * 0.85;
    Clip look = timeline();
    // The hops are moves inside the look, apart from the tap's leap, so the one can go on during
    // the other.
    onEach(look.add(Clip::looping(art.standing(), 40, moves::breathe())), hops, moves::bounce(46));
    return actor(role, look).at(0, floorLevel);
}

Placement& Scene::monster(cast::Member member, const std::vector<Cue>& cues, const cast::Costume& costume,
                          const std::string& follows)
{
    const Role role{"monster" + std::to_string(member), laughOf(member), 270, follows};
    return actor(role, performance(member, cues, costume)).at(0, floorLevel);
}

Placement& Scene::tumbler(const Role& role, const Art& art, const std::vector<int>& lines)
{
    constexpr int cueFrame = leapFrames + 2, lastFrame = cueFrame + 18;
    Clip clip(lastFrame);
    // The somersault takes the frames after the leap, 24 to 42, so a tap and a cue have different
    // stretches of one clip.
    addLeap(clip, role, Clip::looping(art.centred(), 48, moves::bob()))
        .move(cueFrame, lastFrame, moves::spin())
        .move(cueFrame, lastFrame, moves::bounce(70));
    clip.label(leapFrames + 1, "done");
    for (const int line : lines)
        clip.label(cueFrame, cueBefore(line));
    return m_layer.add(role.name + "_TAP_ONLYR", clip);
}

Placement& Scene::wanderer(const Role& role, const Art& facingLeft, double reach)
{
    Clip walk(240);
    walk.label(1, "tapplay");
    walk.add(role.name + "_TAP", tappable(role, Clip::looping(facingLeft.standing(), 16, moves::breathe(0.04))))
        .loop(moves::drift(reach))
        .loop([](double t) { return Pose{.scaleX = std::cos(2 * pi * t) > 0 ? -1.0 : 1.0}; });
    return m_layer.add(role.name + "_INNER", walk);
}

void Scene::runner(const Role& role, const Piece& look, Point start)
{
    // A runner starts again once it has passed its parent's origin.
    Clip lane;
    // The lane stands on the screen's left edge, so passing its origin means having crossed the
    // screen. Taking the edge off start.x here makes both offsets add up to start.
    lane.add(role.name + "_TAP_RUNN", tappable(role, look)).at(start.x - wholeScreen.x, 0);
    m_layer.add(role.name + "_INNER", lane).at(wholeScreen.x, start.y);
}

void Scene::soundingArea(const std::string& sound, const Path& area)
{
    Clip clip(2);
    clip.add(touchArea(area));
    m_layer.add("place_OS", clip.label(1, "stop").label(2, "OPS_" + sound));
}

void Scene::confetti(int line)
{
    constexpr int length = 40;
    Clip burst(length + 2);
    burst.add(widgets::confettiBurst(700, length)).from(3);
    m_layer.add("confetti_LYR", burst.stopAt(1).label(2, cueBefore(line))).at(0, -120).deaf();
}

Clip Scene::timeline() const
{
    Clip clip(frames());
    clip.stopAt(frames());
    return clip;
}

cast::Stance Scene::singing(cast::Stance stance, int frame) const
{
    using cast::Mouth;
    if (stance.mouth != Mouth::Smile && stance.mouth != Mouth::Grin)
        return stance;
    const double now = m_start + frame / framesPerSecond;
    for (const SungLine& line : m_lines) {
        for (const auto& [text, note] : line.syllables) {
            // Between notes the mouth stays as the cue set it. During one, "row" gives Oh and
            // "dream" gives Ah, and the jaw goes from 0.55 up to 1.05 in mid note and back.
            if (const double t = (now - note.start) / note.length; t >= 0 && t < 1) {
                stance.mouth = text.find_first_of("oOu") == std::string::npos ? Mouth::Ah : Mouth::Oh;
                stance.jaw = 0.55 + 0.5 * std::sin(pi * t);
            }
        }
    }
    return stance;
}

Clip Scene::performance(cast::Member member, const std::vector<Cue>& cues, cast::Costume costume) const
{
    // A shadow drawn here would rise with the leaping body. addLeap lays one that stays on the
    // ground, where the role asks for it.
    costume.shadow = false;
    const auto acting = [&](double t) {
        const int frame = 1 + int(std::lround(t * frames()));
        return singing(stanceAt(cues, frame), frame);
    };
    Clip clip = timeline();
    clip.add(cast::perform(member, frames(), acting, costume)).during(1, frames() - 1);
    // A song that was paused on the way stays on its last scene, and the last cue goes on there.
    clip.add(cast::perform(member, cues.back().period, cues.back().acting, costume)).onFrame(frames());
    return clip;
}

Clip Scene::finish(Color ribbon) const
{
    Clip layer = m_layer;
    layer.add(ribbonOf(ribbon)).deaf();
    layer.stopAt(frames()).pinBounds(wholeScreen);
    return layer;
}

// Frames must ascend. One that falls too early in a running move is dropped: with a length of 8
// and frames 10, 13 and 16, the move on 10 blocks until 16, so 13 is skipped and 16 runs, two
// frames before the first has ended.
Placement& onEach(Placement& placement, const std::vector<int>& frames, const Move& move, int length)
{
    int freeFrom = 1;
    for (const int frame : frames) {
        if (frame < freeFrom)
            continue;
        placement.move(frame, frame + length, move);
        freeFrom = frame + length - 2;
    }
    return placement;
}

} // namespace studio::songs
