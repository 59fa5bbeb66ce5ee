/*
 * Draws a pointing hand and animates it to show where to tap or drag. The hand's fingertip lies at
 * the origin, so a position given to a clip is the spot touched. The moving versions go between
 * the raised and pressed poses, with a ripple that starts as the finger comes down.
 */
#include "studio/kit/widgets/Widgets.h"

namespace studio::widgets {
namespace {

using namespace palette;

constexpr Pose raised{.x = 16, .y = 26, .scale = 1.08, .rotation = 5};
constexpr Pose pressed{.scale = 0.94};

Pose at(Pose pose, Point offset, double alpha = 1)
{
    // The offset is added to the pose's own shift, so a raised hand keeps its distance from the
    // target. The alpha is replaced, not multiplied.
    pose.x += offset.x;
    pose.y += offset.y;
    pose.alpha = alpha;
    return pose;
}

void addRipple(Clip& clip, Point centre, int first, int last)
{
    clip.add(stroke(circle({}, 56), white, 10))
        .at(centre)
        .during(first, last)
        .key(first, {.scale = 0.25})
        .key(last, {.alpha = 0}, Ease::QuadOut)
        .deaf();
}

} // namespace

Art hand()
{
    const Color skin = Color::rgb(0xFFC83D);
    const Path shape =
        svg("M-18 18 C-18 -6 18 -6 18 18 V66 C24 52 48 54 50 72 C58 60 79 64 80 82 C90 72 108 78 108 96 "
            "V128 C108 170 84 190 44 190 C8 190 -8 174 -24 152 L-52 114 C-64 96 -40 80 -26 96 L-18 106z");
    const Art rim = stroke(shape, white, 14);
    const Art shadow = fill(grow(shape, 7), ink.withAlpha(0.18)).at(2, 9);
    const Art creases = stroke(svg("M18 68 V94 M50 74 V98 M80 84 V104"), orange, 5);
    const Art nail = fill(box({-10, 9, 20, 22}, 9), tint(skin, 0.55));
    // Turning and scaling about the origin leave the fingertip where it is.
    return (shadow + rim + fill(shape, skin) + creases + nail).rotated(-24).scaled(0.9);
}

Clip stillHand()
{
    Clip clip;
    clip.add(hand()).deaf();
    return clip;
}

Clip tappingHand()
{
    Clip clip(24);
    addRipple(clip, {}, 9, 22);
    // The first and last keys are the same pose, so the clip loops without a jump. The finger
    // rests from frame 9 to 13, and the ripple starts on 9 too.
    clip.add(hand()).key(1, raised).key(9, pressed, Ease::QuadIn).key(13, pressed).key(24, raised).deaf();
    return clip.onBeat(gameBeat.frames);
}

Clip draggingHand(Point from, Point to, int frames)
{
    // Maps progress to frames 1 up to the last. With 48 frames, 0.2 gives 10 and 0.78 gives 37.
    const auto frameAt = [frames](double t) { return 1 + int(t * (frames - 1)); };
    Clip clip(frames);
    addRipple(clip, from, frameAt(0.2), frameAt(0.45));
    clip.add(hand())
        .key(1, at(raised, from, 0))
        .key(frameAt(0.1), at(raised, from))
        .key(frameAt(0.2), at(pressed, from))
        .key(frameAt(0.78), at(pressed, to))
        .key(frameAt(0.9), at(raised, to))
        .key(frames, at(raised, to, 0))
        .deaf();
    // The clip follows the beat only when it lasts a whole number of beats.
    if (frames % gameBeat.frames == 0)
        clip.onBeat(gameBeat.frames);
    return clip;
}

} // namespace studio::widgets
