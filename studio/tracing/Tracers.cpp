/*
 * Builds the character that is dragged along a stroke, the glow under it, and the food and plate
 * at a stroke's end. tracers() gives each member one frame with a body in it, and the four frames
 * of that body hold its acts, so the frames the clips are stopped on choose both who is shown and
 * what they do. The touch areas are plain shapes apart from the drawings, so a change of act does
 * not move them.
 */
#include "studio/tracing/Tracers.h"

#include "studio/kit/widgets/Widgets.h"
#include "studio/tracing/StrokeParts.h"

namespace studio::tracing {
namespace {

using cast::Act;

constexpr double tracerHeight = 180;
constexpr double tracerScale = tracerHeight / cast::height;
/// Less than the leeway, so that a touch on the tracer is always a touch on its stroke.
constexpr double gripRadius = leeway - 8;

cast::Costume afloat()
{
    return {.shadow = false};
}

/// Brings a monster that stands on the origin to the tracer's size, about the origin.
Clip centred(const Clip& act, int frames = 1)
{
    // The feet stand on the origin, so a monster 180 high is moved down by 86 and then reaches
    // from -94 to 86.
    Clip clip(frames);
    clip.add(act).scaled(tracerScale).at(0, tracerHeight / 2 - 4);
    return clip;
}

Clip shakingHead(cast::Member member)
{
    constexpr int frames = 26;
    // The sine makes three full swings, and 1 - t * t damps them to nothing at t = 1, so the head
    // ends straight. The lean follows the same value and stays in step with the turn.
    const auto acting = [](double t) {
        const double shake = std::sin(6 * pi * t) * (1 - t * t);
        return cast::Stance{.leftArm = 75,
                            .rightArm = 75,
                            .mouth = cast::Mouth::Oh,
                            .eyes = cast::Eyes::Wide,
                            .turn = shake,
                            .lean = 6 * shake};
    };
    return centred(cast::perform(member, frames, acting, afloat()), frames);
}

Clip eating(cast::Member member)
{
    // Only the last meal lasts until the cheering, for which it shrinks so that the finished item can be read.
    constexpr int chewFrames = 32, frames = chewFrames + 8;
    Clip clip(frames);
    clip.add(centred(cast::act(member, Act::Chew, afloat()))).during(1, chewFrames);
    clip.add(centred(cast::act(member, Act::Cheer, afloat())))
        .from(chewFrames + 1)
        .key(chewFrames + 1, {})
        .key(frames, {.scale = 0.55});
    return clip.stopAt(frames);
}

Clip zoomingOut(cast::Member member)
{
    constexpr int frames = 16;
    const cast::Stance diving{.leftArm = 150, .rightArm = 150, .mouth = cast::Mouth::Grin, .eyes = cast::Eyes::Happy};
    Clip clip(frames);
    // Jumps up and grows until frame 6, then turns and shrinks to nothing by frame 15, so that the
    // last frame is already empty.
    clip.add(cast::portrait(member, diving).height(tracerHeight).centred())
        .key(1, {})
        .key(6, {.y = -26, .scale = 1.12}, Ease::QuadOut)
        .key(frames - 1, {.scale = 0, .rotation = 200}, Ease::QuadIn);
    return clip;
}

// The frame numbers stand for the acts: 1 waits, 2 refuses, 3 eats and 4 leaves. Reordering them
// changes which act a frame number brings up.
Clip body(cast::Member member)
{
    Clip clip(4);
    clip.add(centred(cast::actAt(gameBeat, member, Act::Hungry, afloat()))).onFrame(1);
    clip.add("expression1", shakingHead(member)).onFrame(2);
    clip.add(eating(member)).onFrame(3);
    clip.add("zoomOut", zoomingOut(member)).onFrame(4);
    return clip.stopAt(1);
}

} // namespace

Clip tracers(const std::vector<cast::Member>& members)
{
    Clip clip(int(members.size()));
    // The circle takes the touches; the bodies above it are deaf and let them through.
    clip.add(touchArea(circle({}, gripRadius)));
    for (int frame = 1; const cast::Member member : members)
        clip.add("actual_iObject", body(member)).onFrame(frame++).deaf();
    clip.add("foodHitArea", touchArea(box(Rect::around({}, 20, 20))));
    return clip.stopAt(1);
}

Clip tracerGlow()
{
    constexpr int sparkleCount = 6;
    Clip clip(48);
    clip.add(fill(circle({}, 290), palette::white.withAlpha(0.35)) +
             stroke(circle({}, 290), palette::yellow.withAlpha(0.7), 20));
    const Piece sparkle = widgets::sparkle(palette::orange).scaled(1.9);
    for (int i = 0; i < sparkleCount; ++i)
        clip.add(sparkle).at(polar({}, 330, 360.0 * i / sparkleCount)).loop(moves::twinkle(2, i * 0.37));
    return clip.onBeat(gameBeat.frames);
}

Clip waitingFood(int food)
{
    // The position in this list fixes the frame: food 0 is frame 1. A shorter list would still
    // compile and leave null names at its end.
    constexpr std::array<const char*, foodCount> names{"strawberry", "cupcake",  "cherries", "doughnut",  "watermelon",
                                                       "cookie",     "lollipop", "grapes",   "tangerine", "ice-cream"};
    std::vector<Piece> pictures;
    for (const char* name : names)
        pictures.push_back(picture(name, 2 * pieceLength - 6));
    Clip wobbling(36);
    wobbling.add("foodObj", Clip::ofFrames(pictures)).stopped(food % foodCount + 1).loop(moves::pulse(0.06));
    wobbling.onBeat(gameBeat.frames);

    // The box reaches 50 from its centre and the tracer's foodHitArea 10, so the two meet at up to
    // 60 along either axis, more than one piece of 50.
    Clip clip(2);
    // Large enough to be met from the end of a stroke's last piece but one, where a stroke that runs on is left.
    clip.add("frame1", touchArea(box(Rect::around({}, 2 * pieceLength, 2 * pieceLength))));
    clip.add("food", wobbling).onFrame(2);
    return clip.stopAt(1);
}

Clip foodPlate()
{
    constexpr int frames = 20;
    Clip clip(frames);
    clip.add("alpha_sqr", touchArea(box(Rect::around({}, 140, 140))));
    clip.add(fill(circle({}, 74), palette::yellow) + fill(circle({}, 65), palette::cream)).onFrame(1);
    clip.add(widgets::starBurst(230, frames - 2)).during(2, frames - 1);
    return clip;
}

} // namespace studio::tracing
