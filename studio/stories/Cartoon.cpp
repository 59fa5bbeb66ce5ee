/*
 * Turns scripted roles into animated clips on a screen and gathers what is heard meanwhile. A Role
 * collects beats and spoken lines as its calls are chained, and each beat starts where the last
 * one ended. To perform, stanceOn and placeOn look up the beat for a frame and work out the pose
 * and the spot. Cartoon places the performances, either singly with play or in a shared loop with
 * playInTurns, and keeps their lines as cues for soundtrack. Frames inside a role's beats count
 * from 0, those of cues and of the cartoon from 1.
 */
#include "studio/stories/Cartoon.h"

#include "studio/kit/clip/Screen.h"

#include <algorithm>

namespace studio::stories {
namespace {

constexpr int blendFrames = 5;

Speaker voiceOf(cast::Member member)
{
    using enum Speaker;
    // Indexed by member, so the order must follow cast::Member. The assertion below catches a
    // wrong count but not a wrong order.
    constexpr Speaker voices[] = {RoundMonster, WobblyMonster, LittleMonster, RoundMonster, TinyMonster, LittleMonster,
                                  BigMonster,   WobblyMonster, RoundMonster,  BigMonster,   TinyMonster, LittleMonster};
    static_assert(std::size(voices) == cast::memberCount);
    return voices[member];
}

} // namespace

Clip waitingBeatOf(Clip place)
{
    // A place that has a beat of its own, or whose length doesn't divide into waiting beats, is
    // returned as it came.
    if (place.beat() == 1 && place.frames() % waitingBeat == 0)
        place.onBeat(waitingBeat);
    return place;
}

cast::Acting mirrored(cast::Acting acting)
{
    // Sides are swapped and sideways values change sign; the rest of the stance is kept.
    return [acting = std::move(acting)](double t) {
        cast::Stance stance = acting(t);
        std::swap(stance.leftArm, stance.rightArm);
        std::swap(stance.leftFoot, stance.rightFoot);
        for (double* sideways : {&stance.gaze.x, &stance.turn, &stance.lean, &stance.step})
            *sideways = -*sideways;
        return stance;
    };
}

cast::Acting holding(const cast::Stance& stance)
{
    // Sine and cosine run one full turn, so t = 1 meets t = 0 and the loop has no jump. Eyes that
    // are open blink briefly: in a cycle of 50 frames, on frames 41 and 42.
    return [stance](double t) {
        cast::Stance alive = stance;
        alive.squash += 0.018 * std::sin(2 * pi * t);
        alive.lean += std::cos(2 * pi * t);
        if (stance.eyes == cast::Eyes::Open && t > 0.8 && t < 0.86)
            alive.eyes = cast::Eyes::Closed;
        return alive;
    };
}

cast::Acting wondering()
{
    return holding({.rightArm = -70, .armsInFront = true, .gaze = {0.8, -0.9}, .turn = 0.5, .lean = -3});
}

Role::Role(cast::Member member, Point feet, cast::Costume costume, double scale)
    : m_member(member), m_costume(std::move(costume)), m_scale(scale), m_place(feet)
{
}

Role& Role::does(Act act, int frames)
{
    // Zero or fewer frames means one cycle. The order of the enum counts here: acts before PopUp
    // repeat, while PopUp and those after it play once and hold their last pose.
    const int cycle = cast::framesOf(act);
    return add(cast::actingOf(act), frames > 0 ? frames : cycle, cycle, act < Act::PopUp);
}

Role& Role::does(cast::Acting acting, int frames, int cycle)
{
    // The first stance must be taken before acting is moved from on the next line.
    const cast::Stance start = acting(0);
    return add(std::move(acting), frames, cycle, true, start);
}

Role& Role::walksTo(Point feet, int frames, Act gait)
{
    // does records the beat as standing at the old place. The beat is then given its goal, and
    // m_place moves along so that the next one starts there. A walk to the left is mirrored.
    does(gait, frames);
    Beat& walk = m_beats.back();
    if (feet.x < m_place.x)
        walk.acting = mirrored(walk.acting);
    walk.to = m_place = feet;
    return *this;
}

Role& Role::says(const std::string& words, int frames, Act act)
{
    // This has to come before does, which lengthens the role: the line then falls on the first
    // frame of its act. The added one is there because cues count from 1.
    m_lines.push_back({m_length + 1, voice(words, voiceOf(m_member))});
    return does(act, frames);
}

Role& Role::add(cast::Acting acting, int frames, int cycle, bool repeats, const cast::Stance& atEase)
{
    m_beats.push_back({m_length, frames, std::move(acting), cycle, repeats, m_place, m_place, atEase});
    m_length += frames;
    return *this;
}

const Role::Beat& Role::waiting() const
{
    // playInTurns asks this of every role before it adds anything, so an unsuitable role throws
    // while the cartoon is still unchanged.
    if (m_beats.size() != 1 || !m_beats.front().repeats)
        throw std::invalid_argument("a role that waits in turns does one act, on the spot");
    return m_beats.front();
}

std::size_t Role::beatOn(int frame) const
{
    // Finds the first beat that starts after the frame and steps back one. With starts at 0, 30
    // and 50, frame 30 gives the second beat, and a frame past the end gives the last. There must
    // be at least one beat.
    return std::size_t(std::ranges::upper_bound(m_beats, frame, {}, &Beat::start) - m_beats.begin()) - 1;
}

cast::Stance Role::stanceOn(int frame) const
{
    const auto stanceIn = [frame](const Beat& beat) {
        // With a cycle of 20, the 25th frame on is 5/20 for a repeating act and stays at 19/20 for
        // one that plays once.
        const int passed = frame - beat.start;
        return beat.acting(double(beat.repeats ? passed % beat.cycle : std::min(passed, beat.cycle - 1)) / beat.cycle);
    };
    const std::size_t index = beatOn(frame);
    const Beat& beat = m_beats[index];
    if (index == 0 || frame >= beat.start + blendFrames)
        return stanceIn(beat);
    // The weight of the new beat rises through 0.2, 0.4, 0.6 and 0.8 to 1, so the change is
    // complete just as blending stops. The old beat is read past its end and keeps moving
    // meanwhile.
    return cast::blend(stanceIn(m_beats[index - 1]), stanceIn(beat), double(frame - beat.start + 1) / blendFrames);
}

Point Role::placeOn(int frame) const
{
    const Beat& beat = m_beats[beatOn(frame)];
    // The limit of 1 keeps a role at its goal once the walk's frames are over.
    return lerp(beat.from, beat.to, std::min(1.0, double(frame - beat.start) / beat.frames));
}

Clip Role::perform(int frames) const
{
    if (m_beats.empty())
        throw std::invalid_argument("a role needs something to do");
    // A single repeating act needs just one cycle, whatever length was asked for. It has one pose
    // for each waiting beat if the cycle divides evenly, otherwise one for each frame.
    if (const Beat& only = m_beats.front(); m_beats.size() == 1 && only.repeats) {
        const int poses = only.cycle % waitingBeat == 0 ? only.cycle / waitingBeat : only.cycle;
        return cast::perform(m_member, only.cycle, poses, only.acting, m_costume);
    }
    // Rounding is needed to get the frame back: 29 / 100 * 100 comes out just under 29, and plain
    // truncation would give 28.
    const auto acting = [this, frames](double t) { return stanceOn(int(std::lround(t * frames))); };
    return cast::perform(m_member, frames, acting, m_costume);
}

Clip Role::performInTurn(const cast::Turn& turn) const
{
    const Beat& only = waiting();
    const cast::Acting acting = cast::inTurn(only.acting, only.cycle, turn, only.atEase);
    return cast::perform(m_member, turn.loop, turn.loop / waitingBeat, acting, m_costume);
}

Cartoon::Cartoon(const Piece& place, int frames) : Clip(screenClip(frames))
{
    add(place).at(wholeScreen.topLeft());
}

Cartoon::Cartoon(Clip place, int frames) : Cartoon(Piece(waitingBeatOf(std::move(place))), frames) {}

Placement& Cartoon::play(const Role& role, int first)
{
    for (const Cue& line : role.m_lines)
        hear(first - 1 + line.frame, line.sound);
    // Both ends count: in a cartoon of 100 frames, a role that enters on frame 41 has 60.
    const int length = frames() - first + 1;
    // The role is captured by copy, so the path doesn't depend on the caller's object.
    const auto way = [role, length](double t) {
        const Point place = role.placeOn(int(std::lround(t * length)));
        return Pose{.x = place.x, .y = place.y};
    };
    return add(role.perform(length)).from(first).scaled(role.m_scale).loop(way);
}

Cartoon& Cartoon::playInTurns(const std::vector<Role>& roles, int first)
{
    // The longest cycle sets the turn for all, so each act fits. Three roles then share a loop of
    // three turns.
    int turn = 0;
    for (const Role& role : roles)
        turn = std::max(turn, role.waiting().cycle);
    // Each turn lasts whole beats.
    turn = (turn + waitingBeat - 1) / waitingBeat * waitingBeat;
    const int of = int(roles.size());
    for (int index = 0; const Role& role : roles) {
        for (const Cue& line : role.m_lines)
            hear(first - 1 + line.frame, line.sound);
        add(role.performInTurn({.index = index++, .of = of, .loop = turn * of}))
            .from(first)
            .at(role.m_place)
            .scaled(role.m_scale);
    }
    return *this;
}

Cartoon& Cartoon::hear(int frame, const Sound& sound)
{
    m_cues.push_back({frame, sound});
    return *this;
}

std::optional<Sound> Cartoon::soundtrack() const
{
    // Without cues there is no track at all, rather than a silent one.
    if (m_cues.empty())
        return std::nullopt;
    // Starts from one frame of silence and mixes in each cue at its own time from the start, so
    // cues may be added in any order. Frame 1 is time 0.
    Sound track = silence(1 / framesPerSecond);
    for (const Cue& cue : m_cues)
        track = track.with(cue.sound, (cue.frame - 1) / framesPerSecond);
    return track;
}

} // namespace studio::stories
