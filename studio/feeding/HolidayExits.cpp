/*
 * Builds the clip in which a monster leaves the table, as a chain of timed acts on one timeline. A
 * Routine remembers the frames of its latest act: each new act starts right after them, and extras
 * such as bubbles or a splash are laid over them. The stance functions pose the monster for a
 * moment t within an act. Ducking comes last, since it adds the retreat and hands over the
 * finished clip.
 */
#include "studio/feeding/HolidayExits.h"

#include "studio/kit/widgets/Widgets.h"

#include <algorithm>

namespace studio::feeding {
namespace {

using cast::Act;
using cast::Eyes;
using cast::Mouth;
using cast::Stance;

/// Strings acts together, and ends by ducking behind the table.
class Routine {
public:
    // `frames` must be the sum of the acts before the duck, because the clip's length is fixed
    // here. For monster 0 that is 28 + 18 = 46, and the retreat's own frames are added on top.
    Routine(const Eater& eater, int frames) : m_eater(eater), m_clip(frames + cast::framesOf(Act::Retreat))
    {
        m_eater.costume.shadow = false;
    }

    /// The label stands on its second frame.
    Routine& act(int frames, const std::string& label, const cast::Acting& acting)
    {
        // Frames count from 1. Acts of 28 and 18 frames take 1 to 28 and 29 to 46, with their
        // labels on 2 and 30.
        m_first = m_last + 1;
        m_last += frames;
        m_clip.add(cast::perform(m_eater.member, frames, acting, m_eater.costume)).during(m_first, m_last);
        m_clip.label(m_first + 1, label);
        return *this;
    }

    /// Something that comes out of the mouth during the act before.
    Routine& with(
        const Piece& piece, Move move = [](double) { return Pose{}; })
    {
        // Uses the frames of the latest act, so it has to follow the act it belongs to.
        m_clip.add(piece)
            .at(cast::anatomy(m_eater.member).mouth)
            .during(m_first, m_last)
            .move(m_first, m_last, std::move(move));
        return *this;
    }

    Routine& withBubbles()
    {
        // The radii cycle through 20, 29 and 38.
        for (int i = 0; i < 6; ++i)
            with(widgets::bubble(20 + i % 3 * 9), [i](double t) {
                // Each bubble starts 0.075 of the act after the one before. The first is done at t
                // = 0.625 and the sixth just at t = 1, so none is cut off.
                const double age = std::clamp(t * 1.6 - i * 0.12, 0.0, 1.0);
                // Odd bubbles drift right and even ones left. Size grows from nothing with age,
                // which hides a bubble until its turn, and it fades only after age 0.8.
                return Pose{.x = (i % 2 ? 190 - i * 14 : i * 18 - 220) * age,
                            .y = -200 * age * age,
                            .scale = age,
                            .alpha = std::min(1.0, 5 * (1 - age))};
            });
        return *this;
    }

    // Fills the frames that the constructor set aside for the retreat.
    Clip duck() { return act(cast::framesOf(Act::Retreat), "Sound3", cast::actingOf(Act::Retreat)).m_clip; }

private:
    Eater m_eater;
    Clip m_clip;
    int m_first = 0;
    int m_last = 0;
};

Stance gurgling(double t)
{
    // Four full sways over the act, 3 to either side.
    return {.leftArm = -30,
            .rightArm = -30,
            .armsInFront = true,
            .mouth = Mouth::Oh,
            .eyes = Eyes::Wide,
            .lean = 3 * std::sin(8 * pi * t)};
}

Stance startled(double t)
{
    return {.leftArm = 130, .rightArm = 130, .mouth = Mouth::Ah, .eyes = Eyes::Wide, .hop = 30 * std::sin(pi * t)};
}

Stance blowing(double t)
{
    return {
        .leftArm = 25 + 60 * t, .rightArm = 25 + 60 * t, .mouth = Mouth::Oh, .eyes = Eyes::Closed, .squash = -0.06 * t};
}

Stance dizzy(double t)
{
    return {.leftArm = 70, .rightArm = 70, .mouth = Mouth::Grin, .eyes = Eyes::Happy, .lean = 9 * std::sin(4 * pi * t)};
}

Stance pondering(double t)
{
    return {.rightArm = -60, .armsInFront = true, .mouth = Mouth::Full, .gaze = {std::cos(pi * t), -0.8}};
}

} // namespace

Clip holidayExit(int monsterNumber, const Eater& eater)
{
    const Art gum = fill(circle({}, 85), palette::pink) + stroke(arc({}, 60, 200, 250), tint(palette::pink, 0.7), 12);
    switch (monsterNumber) {
    case 0:
        return Routine(eater, 46).act(28, "Sound", gurgling).withBubbles().act(18, "Sound1", startled).duck();
    case 1:
        return Routine(eater, 62)
            .act(28, "Sound1", gurgling)
            .withBubbles()
            .act(12, "Sound", startled)
            .with(widgets::splash(tint(palette::blue), 150, 12))
            .act(22, "Sound5", dizzy)
            .duck();
    case 2:
        return Routine(eater, 90)
            .act(20, "Sound4", pondering)
            .act(28, "Sound1", blowing)
            .with(gum, [](double t) { return Pose{.scale = 0.1 + 0.9 * t}; })
            .act(12, "Sound", startled)
            .with(widgets::splash(palette::pink, 190, 12))
            .act(30, "Sound5", dizzy)
            .duck();
    // Monster 3 comes here, and so would any other number.
    default:
        return Routine(eater, 42).act(20, "Sound", cast::actingOf(Act::Jump)).act(22, "Sound1", dizzy).duck();
    }
}

} // namespace studio::feeding
