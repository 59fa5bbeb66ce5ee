/*
 * Defines how the monsters act. Each act is a function from t, which runs from 0 to 1 over one
 * cycle, to a Stance, and scriptOf() pairs it with a length in frames. The public functions pass
 * that pair to perform(), on a plain timeline, at a given frame rate or on a beat, while inTurn()
 * wraps an acting into a longer loop with rests. The acts keep no state, so a moment can be asked
 * for in any order.
 */
#include "studio/kit/cast/Cast.h"
#include "studio/kit/cast/Dances.h"
#include "studio/kit/cast/Rhythm.h"

#include <algorithm>
#include <stdexcept>

namespace studio::cast {
namespace {

/// Acts are timed for the rate of most screens.
constexpr double actRate = framesPerSecond;

// `length` is a share of the act, not a time: 0.05 of a 48-frame act is 2.4 frames, and idle
// passes 0.032 to get about three of its 96.
Eyes blinking(double t, double moment, double length = 0.05)
{
    return t >= moment && t < moment + length ? Eyes::Closed : Eyes::Open;
}

Mouth mouthAt(double t, std::initializer_list<Mouth> shapes)
{
    // Each shape gets an equal share of t, so with 12 shapes t = 0.5 picks index 6. The min keeps
    // t = 1 on the last shape; t must not be negative, nor the list empty.
    return shapes.begin()[std::min(std::size_t(t * double(shapes.size())), shapes.size() - 1)];
}

Stance idle(double t)
{
    // The three ramps add up to 1, then -1, then 0: a look to one side, to the other and back.
    // Because 1 - 2 + 1 is 0, the act ends as it began and loops without a jump.
    const double glance = ramp(t, 0.25, 0.32) - 2 * ramp(t, 0.45, 0.53) + ramp(t, 0.66, 0.73);
    const double arms = 25 + 5 * (1 - swing(t, 2, 0.25));
    return {.leftArm = arms,
            .rightArm = arms,
            .eyes = blinking(t, 0.84, 0.032),
            .gaze = {0.8 * glance, 0},
            .turn = 0.35 * glance,
            .lean = 1.2 * swing(t, 1),
            .squash = 0.018 * swing(t, 2)};
}

Stance hungry(double t)
{
    const double begging = ramp(t, 0.42, 0.52) - ramp(t, 0.88, 1);
    const Stance rubbing{.leftArm = -42 + 14 * swing(t, 4),
                         .rightArm = 25,
                         .armsInFront = true,
                         .mouth = Mouth::Lick,
                         .eyes = blinking(t, 0.2),
                         .gaze = {-0.6, 0.5},
                         .lean = 2.5 * swing(t, 2),
                         .squash = 0.02 * swing(t, 4)};
    // Starts as a copy, so the left arm, lean and squash run on unbroken through the blend and
    // only the begging parts change.
    Stance asking = rubbing;
    asking.rightArm = 130 + 14 * swing(t, 4);
    asking.mouth = Mouth::Open;
    asking.jaw = 0.92 + 0.08 * swing(t, 4);
    asking.gaze = {};
    return blend(rubbing, asking, begging);
}

Stance wave(double t)
{
    return {.leftArm = 126 + 20 * swing(t, 4),
            .mouth = Mouth::Grin,
            .eyes = blinking(t, 0.7),
            .lean = 3 + 1.5 * swing(t, 2),
            .squash = 0.015 * swing(t, 2)};
}

Stance cheer(double t)
{
    const double arms = 132 - 18 * swing(t, 2, 0.1);
    return leaping({.leftArm = arms, .rightArm = arms, .mouth = Mouth::Open, .jaw = 0.9, .eyes = Eyes::Happy}, t, 2,
                   64);
}

Stance clap(double t)
{
    // One beat drives both arms and squash: as it rises, the arms open from across the belly and
    // the body stretches.
    const double arms = -56 + 66 * beat(t, 3);
    return {.leftArm = arms,
            .rightArm = arms,
            .armsInFront = true,
            .mouth = Mouth::Grin,
            .eyes = Eyes::Happy,
            .lean = 3 * swing(t, 1),
            .squash = 0.03 - 0.04 * beat(t, 3)};
}

Stance sleep(double t)
{
    return {.leftArm = -24,
            .rightArm = -24,
            .armsInFront = true,
            .mouth = Mouth::Oh,
            .jaw = 0.6 - 0.2 * swing(t, 1),
            .eyes = Eyes::Closed,
            .lean = 5 + swing(t, 1),
            .squash = 0.04 + 0.03 * swing(t, 1)};
}

Stance walk(double t)
{
    const double stride = swing(t, 1);
    // The arm opposite the lifted foot swings out. Each foot rises only in its own half of the
    // stride, so both are never up together.
    return {.leftArm = 34 - 18 * stride,
            .rightArm = 34 + 18 * stride,
            .gaze = {0.7, 0},
            .turn = 1,
            .lean = 2 + 3.5 * stride,
            .squash = 0.025 - 0.045 * beat(t, 2),
            .leftFoot = 30 * std::max(0.0, stride),
            .rightFoot = 30 * std::max(0.0, -stride)};
}

Stance talk(double t)
{
    using enum Mouth;
    // Twelve shapes over 48 frames last four frames each, and the jaw's 12 beats match them one to
    // one. Changing the number of shapes means changing the beat too.
    return {.leftArm = 30 + 6 * swing(t, 1),
            .rightArm = 72 + 22 * swing(t, 2),
            .mouth = mouthAt(t, {Grin, Ah, Smile, Oh, Grin, Ah, Oh, Smile, Ah, Grin, Oh, Smile}),
            .jaw = 0.75 + 0.2 * beat(t, 12),
            .eyes = blinking(t, 0.6),
            .lean = 2 * swing(t, 1),
            .squash = 0.012 * swing(t, 4)};
}

Stance sing(double t)
{
    using enum Mouth;
    return {.leftArm = 85 + 35 * swing(t, 1),
            .rightArm = 85 - 35 * swing(t, 1),
            .mouth = mouthAt(t, {Ah, Oh, Grin, Ah, Open, Oh}),
            .jaw = 0.7 + 0.3 * beat(t, 6),
            .eyes = t < 0.5 ? Eyes::Open : Eyes::Happy,
            .turn = 0.4 * swing(t, 1),
            .lean = 6 * swing(t, 1),
            .squash = 0.01 - 0.035 * beat(t, 6)};
}

// `side` is -1 for left or 1 for right. Its sign picks the arm and sends gaze, face and lean the
// same way, while the other arm hangs at its usual 25.
Stance point(double t, double side)
{
    const double arm = 100 + 7 * swing(t, 3);
    return {.leftArm = side < 0 ? arm : 25,
            .rightArm = side > 0 ? arm : 25,
            .mouth = Mouth::Grin,
            .eyes = blinking(t, 0.8),
            .gaze = {side, 0},
            .turn = side,
            .lean = side * (4 + swing(t, 3)),
            .squash = 0.012 * swing(t, 1)};
}

Stance carry(double t)
{
    // Feet and squash come from walk(), so both acts keep the same step as long as their lengths
    // in scriptOf() agree.
    Stance stance = walk(t);
    stance.leftArm = stance.rightArm = 150;
    stance.lean /= 2;
    stance.mouth = Mouth::Grin;
    return stance;
}

Stance drive(double t)
{
    return {.leftArm = -48 + 10 * swing(t, 1),
            .rightArm = -48 - 10 * swing(t, 1),
            .armsInFront = true,
            .mouth = Mouth::Grin,
            .jaw = 0.85,
            .eyes = blinking(t, 0.4),
            .gaze = {0.6, 0},
            .turn = 0.7,
            .lean = 2.5 * swing(t, 1),
            .squash = 0.016 * swing(t, 6)};
}

Stance popUp(double t)
{
    const Stance rising{.leftArm = 150, .rightArm = 150, .mouth = Mouth::Grin, .eyes = Eyes::Happy, .squash = -0.1};
    // The last of the 20 frames shows t = 0.95, not 1, so the ramps finish by 0.92 to bring the
    // default stance onto the screen.
    Stance stance = blend(rising, {}, ramp(t, 0.4, 0.92));
    // BackOut overshoots, which carries the monster briefly above its place before it settles.
    stance.hop = -hidingDepth * (1 - ramp(t, 0, 0.62, Ease::BackOut));
    stance.squash += 0.1 * beat(ramp(t, 0.5, 0.92), 1);
    return stance;
}

Stance retreat(double t)
{
    const Stance waving{.leftArm = 126 + 20 * swing(t, 5), .mouth = Mouth::Grin, .eyes = Eyes::Happy, .lean = 3};
    Stance stance = blend({}, waving, ramp(t, 0, 0.15));
    // Must be complete by the last of the 32 frames, at t = 0.97, or the monster would stay partly
    // in view.
    stance.hop = -hidingDepth * ramp(t, 0.55, 0.96, Ease::BackIn);
    stance.squash = 0.07 * beat(ramp(t, 0.42, 0.62), 1) - 0.08 * ramp(t, 0.6, 0.8);
    return stance;
}

Stance openMouth(double t)
{
    // Done by 0.85 because the last of the eight frames shows t = 0.875. The arms end at 25 + 45 =
    // 70, which is where chew() takes them up.
    const double opening = ramp(t, 0, 0.85, Ease::BackOut);
    const double arms = 25 + 45 * opening;
    return {.leftArm = arms, .rightArm = arms, .mouth = Mouth::Open, .jaw = 0.3 + 0.75 * opening, .eyes = Eyes::Wide};
}

Stance chew(double t)
{
    // The jaw heads for -0.4 but is never seen there, as the blend into munching runs over the
    // same ramp: halfway it is 0.3, mixed evenly with munching's jaw.
    const Stance biting{.leftArm = 70, .rightArm = 70, .mouth = Mouth::Open, .jaw = 1 - 1.4 * ramp(t, 0, 0.14)};
    const Stance munching{.leftArm = 40 + 10 * swing(t, 7),
                          .rightArm = 40 + 10 * swing(t, 7),
                          .mouth = Mouth::Full,
                          .jaw = 1 + 0.3 * swing(t, 7),
                          .eyes = Eyes::Happy,
                          .turn = 0.3 * swing(t, 3.5),
                          .squash = 0.03 + 0.035 * swing(t, 7)};
    const Stance content{.mouth = Mouth::Lick, .eyes = Eyes::Happy, .squash = -0.07 * beat(ramp(t, 0.72, 0.96), 1)};
    return blend(blend(biting, munching, ramp(t, 0, 0.14)), content, ramp(t, 0.68, 0.82));
}

Stance surprised(double t)
{
    const Stance startled{.leftArm = 128, .rightArm = 128, .mouth = Mouth::Oh, .jaw = 1.15, .eyes = Eyes::Wide};
    // Doubling t fits the leap into the first half; the min then holds it at its end while the
    // startled look stays.
    return leaping(blend({}, startled, ramp(t, 0.05, 0.25, Ease::BackOut)), std::min(t * 2, 1.0), 1, 56);
}

/// Standing in `stance` between turns, `frame` frames into a rest of `rest`: open eyes blink twice, and it glances one
/// way and the other.
Stance atEase(Stance stance, double frame, double rest)
{
    // Counted in frames, not shares, so blinks and glances keep their speed however long the rest
    // is. In a rest of 100 frames the blinks start at 18 and 86, and the glances turn at 30, 50
    // and 70.
    constexpr double blink = 3, glancing = 4;
    const auto blinksAt = [&](double share) { return frame >= share * rest && frame < share * rest + blink; };
    const auto turnsAt = [&](double share) { return ramp(frame, share * rest, share * rest + glancing); };
    const double glance = turnsAt(0.3) - 2 * turnsAt(0.5) + turnsAt(0.7);
    if (stance.eyes == Eyes::Open && (blinksAt(0.18) || blinksAt(0.86)))
        stance.eyes = Eyes::Closed;
    // The clamp matters when `stance` already looks aside, since the glance is added to its gaze.
    stance.gaze.x = std::clamp(stance.gaze.x + 0.8 * glance, -1.0, 1.0);
    stance.turn += 0.3 * glance;
    return stance;
}

// `frames` is the length of one cycle at actRate. `acting` is a plain function pointer, so a
// lambda used here cannot capture anything.
struct Script {
    int frames;
    Stance (*acting)(double t);
};

Script scriptOf(Act act)
{
    // Built once, on the first call, which C++ makes safe across threads. A new Act needs an entry
    // here, or at() throws std::out_of_range.
    static const std::map<Act, Script> scripts{
        {Act::Idle, {96, idle}},
        {Act::Hungry, {60, hungry}},
        {Act::Wave, {48, wave}},
        {Act::Cheer, {36, cheer}},
        {Act::Clap, {30, clap}},
        {Act::Sleep, {72, sleep}},
        {Act::Walk, {16, walk}},
        {Act::Talk, {48, talk}},
        {Act::Sing, {60, sing}},
        {Act::PointLeft, {48, [](double t) { return point(t, -1); }}},
        {Act::PointRight, {48, [](double t) { return point(t, 1); }}},
        {Act::Carry, {16, carry}},
        {Act::Drive, {48, drive}},
        {Act::Sway, {48, dances::sway}},
        {Act::Jump, {48, dances::jump}},
        {Act::Twist, {48, dances::twist}},
        {Act::Stomp, {48, dances::stomp}},
        {Act::Disco, {48, dances::disco}},
        {Act::Flap, {48, dances::flap}},
        {Act::PopUp, {20, popUp}},
        {Act::Retreat, {32, retreat}},
        {Act::OpenMouth, {8, openMouth}},
        {Act::Chew, {48, chew}},
        {Act::Surprised, {28, surprised}},
    };
    return scripts.at(act);
}

} // namespace

int framesOf(Act act)
{
    return scriptOf(act).frames;
}

Acting actingOf(Act act)
{
    return scriptOf(act).acting;
}

Stance blend(const Stance& from, const Stance& to, double amount)
{
    // Copies the nearer stance for what cannot be mixed: eyes, mouth and armsInFront. A numeric
    // field added to Stance has to join the list below, or it would jump halfway. Amounts beyond
    // 1, as BackOut gives, carry the measures past `to`.
    Stance stance = amount < 0.5 ? from : to;
    for (double Stance::*measure :
         {&Stance::leftArm, &Stance::rightArm, &Stance::jaw, &Stance::turn, &Stance::lean, &Stance::squash,
          &Stance::step, &Stance::hop, &Stance::leftFoot, &Stance::rightFoot})
        stance.*measure = std::lerp(from.*measure, to.*measure, amount);
    stance.gaze = lerp(from.gaze, to.gaze, amount);
    return stance;
}

Clip act(Member member, Act act, const Costume& costume)
{
    return perform(member, framesOf(act), actingOf(act), costume);
}

Clip actAt(double rate, Member member, Act act, const Costume& costume)
{
    const int poses = framesOf(act);
    // Idle has 96 poses; at 60 frames a second it gets 96 * 60 / 24 = 240 frames, so a pose is
    // held for two or three.
    return perform(member, int(std::lround(poses * rate / actRate)), poses, actingOf(act), costume);
}

Clip actAt(const Beat& beat, Member member, Act act, const Costume& costume)
{
    const int frames = beat.lasting(framesOf(act));
    // One pose per beat. Rounding to whole beats may alter the act's length, but t still spans the
    // full cycle, so it loops.
    return perform(member, frames, frames / beat.frames, actingOf(act), costume);
}

Acting inTurn(Act act, const Turn& turn)
{
    return inTurn(actingOf(act), framesOf(act), turn);
}

Acting inTurn(Acting acting, int cycle, const Turn& turn, const Stance& rest)
{
    // A third of a second to rise into the act, and as long to settle back.
    constexpr double easing = actRate / 3;
    // With a loop of 144 shared by three, share is 48 and resting 96. Cycles are stretched or
    // squeezed to fill the share exactly: a 16-frame walk runs three times. An act much longer
    // than the share would round to zero cycles, hence the max.
    const double share = double(turn.loop) / turn.of;
    const double resting = turn.loop - share;
    const int cycles = std::max(1, int(std::lround(share / cycle)));
    return [=](double t) {
        // Counts frames from the start of this member's own turn. For index 1 of three, t = 0
        // gives -48, and since fmod keeps the sign, adding the loop of 144 turns it into 96, which
        // is 48 frames into its rest.
        const double frame = std::fmod(std::fmod(t * turn.loop - turn.index * share, turn.loop) + turn.loop, turn.loop);
        if (frame >= share)
            return atEase(rest, frame - share, resting);
        const Stance acted = acting(std::fmod(frame / share * cycles, 1.0));
        // A member with the whole loop to itself has nothing to ease from, and easing would make
        // it sag at each repeat.
        if (resting == 0)
            return acted;
        // With a share of 48 the act is at full strength from frame 8 to 40. Under 16 frames the
        // two ramps overlap and it never gets there.
        return blend(rest, acted, std::min(ramp(frame, 0, easing), 1 - ramp(frame, share - easing, share)));
    };
}

Clip actInTurn(double rate, Member member, Act act, const Turn& turn, const Costume& costume)
{
    return perform(member, int(std::lround(turn.loop * rate / actRate)), turn.loop, inTurn(act, turn), costume);
}

Clip actInTurn(const Beat& beat, Member member, Act act, const Turn& turn, const Costume& costume)
{
    const double frames = turn.loop * beat.rate / actRate;
    // The first test refuses a loop that is no whole number of frames, such as 145 at a rate of
    // 60, which gives 362.5. The second refuses one that ends within a beat: 360 frames suit beats
    // of 5 but not of 7.
    if (frames != std::round(frames) || int(frames) % beat.frames != 0)
        throw std::invalid_argument("a loop of " + std::to_string(turn.loop) + " frames is no whole number of beats");
    return perform(member, int(frames), int(frames) / beat.frames, inTurn(act, turn), costume);
}

Clip dance(Member member, int which, const Costume& costume)
{
    constexpr std::array all{Act::Sway, Act::Jump, Act::Twist, Act::Stomp, Act::Disco, Act::Flap};
    // The remainder wraps the count, so 6 is Sway again and 8 is Twist.
    return act(member, all[std::size_t(which) % all.size()], costume);
}

} // namespace studio::cast
