/*
 * Turns a Character's loose parts into moving figures. An Acting maps a time to a Posture; perform
 * samples it for each frame, and poseAt turns that posture into the place and rotation of each
 * joint. Heads are handled apart from the limbs, because a change of face needs another drawing.
 * The portrait of a figure takes the same path with a single frame.
 */
#include "studio/pianos/Puppet.h"

#include "studio/kit/art/Arrange.h"

#include <cmath>

namespace studio::pianos {
namespace {

using namespace palette;

// Joints are measured from the figure's middle, y downwards. Shoulder and hip are the right-hand
// ones; perform negates x for the left.
constexpr Point neck{0, 10};
constexpr Point headFromNeck{0, -62};
constexpr Point belly{0, 68};
constexpr Point shoulder{44, 42};
constexpr Point hip{27, 108};
constexpr Point rump{36, 104};

// With whole cycles it is 0 at both t = 0 and t = 1, which lets the dances loop without a jump.
double wave(double t, int cycles)
{
    return std::sin(2 * pi * t * cycles);
}

Art eye(Face face)
{
    if (face == Face::Blink || face == Face::Laugh)
        return stroke(svg("M-11 4 Q0 -12 11 4"), ink, 6);
    return fill(ellipse({}, 11, 14), ink) + fill(circle({3, -5}, 4.5), white);
}

Art mouth(Face face)
{
    if (face == Face::Smile || face == Face::Blink)
        return stroke(svg("M-17 0 Q0 17 17 0"), ink, 5.5);
    const Path open = face == Face::Sing ? ellipse({0, 9}, 15, 18) : svg("M-23 -3 Q0 2 23 -3 C23 34 -23 34 -23 -3z");
    return fill(open, throat) + fill(intersect(open, circle({0, 27}, 15)), red);
}

/// Sings four notes in the loop, laughing between the pairs.
Face singingAlong(double t)
{
    // Each face lasts an eighth of the loop: t = 0.5 gives entry 4, a laugh. The remainder brings
    // t = 1 back to entry 0.
    constexpr std::array faces{Face::Smile, Face::Sing,  Face::Smile, Face::Sing,
                               Face::Laugh, Face::Laugh, Face::Smile, Face::Sing};
    return faces[std::size_t(t * faces.size()) % faces.size()];
}

Posture starJumps(double t)
{
    const double spread = 0.5 - 0.5 * std::cos(2 * pi * t * 3);
    return {.hop = 12 * spread,
            .headTilt = 7 * wave(t, 1),
            .leftArm = 35 + 85 * spread,
            .rightArm = 35 + 85 * spread,
            .leftLeg = 34 * spread,
            .rightLeg = 34 * spread};
}

Posture disco(double t)
{
    const double side = wave(t, 2);
    return {.lean = 9 * side,
            .headTilt = -13 * side,
            .leftArm = 78 + 44 * side,
            .rightArm = 78 - 44 * side,
            .leftLeg = 10 - 10 * side,
            .rightLeg = 10 + 10 * side};
}

Posture kicks(double t)
{
    // The two max calls below let only one leg kick at a time: side = -1 lifts the left by 55,
    // side = 1 the right.
    const double side = wave(t, 2);
    return {.lean = -6 * side,
            .hop = 10 * std::abs(side),
            .headTilt = 10 * side,
            .leftArm = 100 + 20 * wave(t, 4),
            .rightArm = 100 + 20 * wave(t, 4),
            .leftLeg = 55 * std::max(0.0, -side),
            .rightLeg = 55 * std::max(0.0, side)};
}

/// A joint on the leaning, hopping body.
Pose poseAt(const Posture& posture, Point joint, double turn)
{
    // The joint is swung about the figure's middle by the lean, so limbs stay attached to a tilted
    // body; the hop is subtracted because y grows downwards.
    const Point place = polar({}, joint.length(), platform::toDegrees(std::atan2(joint.y, joint.x)) + posture.lean);
    return {.x = place.x, .y = place.y - posture.hop, .rotation = posture.lean + turn};
}

} // namespace

// Star jumps, disco and kicks for remainders 0, 1 and 2; a negative number would index outside the
// array. Wag and face are set here, over whatever the steps returned.
Acting dance(int which)
{
    return [steps = std::array{starJumps, disco, kicks}[std::size_t(which % 3)]](double t) {
        Posture posture = steps(t);
        posture.wag = 14 * wave(t, 4);
        posture.face = singingAlong(t);
        return posture;
    };
}

// The blink is a narrow window, so few poses could step over it. With 48 poses it catches 44, 45
// and 46, which is six frames out of 96.
Posture listening(double t)
{
    // The head nods but does not tilt: a whole choir listens at once, and a head that only moves is drawn from the
    // pixels of the frame before, where one that turns is painted anew on every frame.
    return {.headDip = 3 - 3 * std::cos(2 * pi * t * 4),
            .leftArm = 42 + 16 * wave(t, 2),
            .rightArm = 42 - 16 * wave(t, 2),
            .wag = 10 * wave(t, 4),
            .face = t > 0.9 && t < 0.96 ? Face::Blink : Face::Smile};
}

Posture singingOut(double t)
{
    // The power makes the leap quick and the landing slow, with the top near t = 0.3. The 0.02 has
    // the figure already rising on the first frame. Past t = 0.98 lift turns negative, hence the
    // max on the hop.
    const double lift = std::sin(pi * std::pow(t + 0.02, 0.6));
    return {.hop = 46 * std::max(0.0, lift),
            .headTilt = 8 * wave(t, 1),
            .leftArm = 42 + 80 * lift,
            .rightArm = 42 + 80 * lift,
            .leftLeg = 28 * lift,
            .rightLeg = 28 * lift,
            .wag = 18 * wave(t, 2),
            .face = t < 0.7 ? Face::Sing : Face::Laugh};
}

Clip perform(const Character& character, int frames, const Acting& acting)
{
    return perform(character, frames, frames, acting);
}

Clip perform(const Character& character, int frames, int poses, const Acting& acting)
{
    Clip clip(frames);
    // The integer division holds a pose: with 96 frames and 48 poses, frames 1 and 2 both give t =
    // 0 and frame 3 gives 1/48. Acting is called several times for a frame, so it must return the
    // same posture for the same t.
    const auto postureOn = [&](int frame) { return acting(double((frame - 1) * poses / frames) / poses); };
    const auto join = [&](const Art& part, Point joint, const std::function<double(const Posture&)>& turn) {
        // A character without a tail, say, simply gets no placement for it.
        if (part.isEmpty())
            return;
        Placement& placed = clip.add(part).deaf();
        for (int frame = 1; frame <= frames; ++frame)
            placed.key(frame, poseAt(postureOn(frame), joint, turn(postureOn(frame))));
    };
    // Added from back to front: the body covers the inner ends of tail, legs and arms. A positive
    // rotation swings a hanging limb to the left, so the right-hand limbs negate their angle to
    // move outwards.
    join(character.tail, rump, &Posture::wag);
    join(character.leg.flipped(), {-hip.x, hip.y}, &Posture::leftLeg);
    join(character.leg, hip, [](const Posture& posture) { return -posture.rightLeg; });
    join(character.arm.flipped(), {-shoulder.x, shoulder.y}, &Posture::leftArm);
    join(character.arm, shoulder, [](const Posture& posture) { return -posture.rightArm; });
    join(character.body, belly, [](const Posture&) { return 0.0; });

    // Stretches with the same face share one Piece, even when other faces come between them.
    std::map<Face, Piece> heads;
    // Each pass covers one run of equal faces with its own placement. For listening at 96 frames
    // and 48 poses these are 1 to 88, the blink from 89 to 94, then 95 and 96.
    for (int frame = 1; frame <= frames;) {
        const int first = frame;
        const Face face = postureOn(first).face;
        Placement& head = clip.add(heads.try_emplace(face, headOf(character, face).at(headFromNeck)).first->second);
        for (; frame <= frames && postureOn(frame).face == face; ++frame) {
            const Posture posture = postureOn(frame);
            head.key(frame, poseAt(posture, neck + Point{0, posture.headDip}, posture.headTilt));
        }
        head.during(first, frame - 1).deaf();
    }
    return clip;
}

Art portrait(const Character& character, Face face)
{
    const Posture cheering{.headTilt = 6, .leftArm = 115, .rightArm = 115, .leftLeg = 12, .rightLeg = 12, .face = face};
    return perform(character, 1, [&](double) { return cheering; }).still();
}

Art headOf(const Character& character, Face face)
{
    // The left eye is moved across but not mirrored, so the glint sits on the same side in both.
    const Art eyes = eye(face).at(character.rightEye) + eye(face).at(-character.rightEye.x, character.rightEye.y);
    const Art cheeks = withMirrorImage(fill(ellipse({57, 20}, 14, 10), red.withAlpha(0.4)));
    return character.head + cheeks + eyes + mouth(face).at(character.mouth) + character.nose;
}

Art roundHead(Color color)
{
    return fill(svg("M0 -76 C52 -76 88 -40 88 8 C88 56 48 76 0 76 C-48 76 -88 56 -88 8 C-88 -40 -52 -76 0 -76z"),
                color);
}

Art roundBody(Color color, Color bellyColor)
{
    return fill(ellipse({}, 60, 62), color) + fill(ellipse({0, 12}, 38, 42), bellyColor);
}

Art armOf(Color sleeve, Color hand)
{
    return stroke(polyline({{0, 0}, {0, 56}}), sleeve, 30) + fill(circle({0, 62}, 18), hand);
}

// The foot ends 54 below the joint; with the hip at 108 that makes 162, the value of soles, so the
// two must change together. The toe points right, and perform flips it for the left leg.
Art legOf(Color trousers, Color foot)
{
    return stroke(polyline({{0, 0}, {0, 32}}), trousers, 36) + fill(box({-19, 28, 48, 26}, 13), foot);
}

} // namespace studio::pianos
