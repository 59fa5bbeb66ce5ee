/*
 * Turns stances into drawings on a timeline. For one stance a Rig lists Layers, which pair a
 * function that draws a part with the pose to put it in; perform and addPart collect these lists
 * frame by frame, and addLayer lays one part at a time on the clip, sharing a drawing between
 * frames of the same look. portrait and anatomy use the same Rig for a single stance, so still
 * pictures and measured points agree with the moving monster. The draw functions point back to
 * their Rig, which therefore has to stay in place until they have run.
 */
#include "studio/kit/cast/Face.h"
#include "studio/kit/cast/Parts.h"
#include "studio/kit/widgets/Widgets.h"

#include <algorithm>
#include <stdexcept>

namespace studio::cast {
namespace {

// From the shoulder to the middle of the hand. The drawing and hand() both use it, so held things
// stay in the palm.
constexpr double armLength = 98;
constexpr double bellyHeight = 90;
// How far eyes and mouth move sideways at a turn of 1.
constexpr double faceSlide = 16;
// The furthest a pupil moves, as a share of the radius of the eye.
constexpr double gazeReach = 0.33;
/// An arm is drawn with this many degrees of bend on either side of straight.
constexpr int bends = 3;

// The values are used as signs, to mirror drawings and to pick the side of the body.
enum Side { Left = -1, Right = 1 };

/// One part of the monster at one moment. `look` tells the drawings of a part apart, so that frames can share them.
struct Layer {
    // addLayer draws the first layer of a given look and reuses the result for the rest, so
    // drawings of a part that differ need different looks. What merely moves or stretches a part
    // belongs in the pose.
    int look = 0;
    std::function<Art()> draw;
    Pose pose;
};

Matrix matrixOf(const Pose& pose)
{
    return Matrix::placing({pose.x, pose.y}, pose.scaleX, pose.scaleY, pose.rotation);
}

/// Darker and richer, since a plain shade makes yellow and green limbs muddy.
Color deepened(Color color, double amount)
{
    // Takes more, in proportion, from weak channels than from strong ones: 255 becomes 216, but
    // 100 becomes 33.
    const auto squared = [](int channel) { return std::uint8_t(channel * channel / 300); };
    return color.mixed({squared(color.red), squared(color.green), squared(color.blue)}, amount);
}

/// Hangs from the shoulder at the origin, its elbow bent outwards.
Art armArt(Color color, int bend)
{
    // The limb bows sideways by half the offset of its handle: a bend of 3 gives an offset of 24
    // and a bow of 12.
    const Path limb = thicken(Path().moveTo({}).quadTo({bend * 8.0, armLength / 2}, {0, armLength - 6}), 38);
    Path arm = unite(limb, circle({0, armLength}, 24));
    // The fingers turn by 6 degrees for each step of bend, so the hand goes with the forearm.
    for (double finger : {38.0, 90.0, 142.0})
        arm = unite(arm, circle(polar({0, armLength}, 20, finger + bend * 6), 11));
    return fill(arm, color);
}

Art footArt(Color color)
{
    const Path toes = ellipse({-16, -8}, 8, 8).append(ellipse({5, -8}, 8, 8)).append(ellipse({26, -8}, 8, 8));
    return fill(svg("M-28 0 Q-42 0 -42 -14 C-42 -54 48 -54 48 -14 Q48 0 34 0z"), deepened(color, 0.66)) +
           fill(toes, tint(color, 0.6));
}

/// A member in a stance. It lives only as long as its arguments.
class Rig {
public:
    // Copies the stance, which perform passes as a temporary, but keeps references to the build
    // and the costume.
    Rig(Member member, const Stance& stance, const Costume& costume)
        : m_build(buildOf(member)), m_stance(stance), m_costume(costume)
    {
    }

    /// From back to front, and the same number in every stance.
    std::vector<Layer> layers() const
    {
        // Both arms are listed twice, behind the trunk and in front of the face, and one of the
        // two is empty. That keeps the places in the list fixed, and perform tells parts apart by
        // their place. The cheeks slide half as far as eyes and mouth.
        return {{0, [this] { return m_costume.back.at(0, -bellyHeight) + m_build.behind; }, onBody({})},
                arm(Left, false),
                arm(Right, false),
                {0, [this] { return trunk(); }, onBody({})},
                foot(Left),
                foot(Right),
                {0, [this] { return face::cheeks(m_build); }, onBody({m_stance.turn * faceSlide / 2, 0})},
                {int(m_stance.eyes), [this] { return face::eyes(m_build, m_stance.eyes); }, onBody(eyeShift())},
                {int(m_stance.eyes), [this] { return face::pupils(m_build, m_stance.eyes); }, onBody(pupilShift())},
                mouth(),
                {0, [this] { return m_costume.glasses.at(0, m_build.eyes.front().y); }, onBody(eyeShift())},
                arm(Left, true),
                arm(Right, true),
                held(Left),
                held(Right)};
    }

    std::vector<Layer> layersOf(Part part) const
    {
        switch (part) {
        case Part::Shadow:
            return {shadow()};
        case Part::Arms:
            return {arm(Left, m_stance.armsInFront), arm(Right, m_stance.armsInFront)};
        case Part::Feet:
            return {foot(Left), foot(Right)};
        case Part::Mouth:
            break;
        }
        return {mouth()};
    }

    Layer shadow() const
    {
        // Below the ground there is none at all: a transparent one would still be measured and touched.
        if (!m_costume.shadow || m_stance.hop < -1)
            return {1, [] { return Art(); }, {}};
        // Shrinks as the monster rises: a hop of 84 gives 0.72, and from 180 on it stays at 0.4.
        // The pose below follows the step but not the hop, so the shadow remains on the ground.
        const double size = std::max(0.4, 1 - m_stance.hop / 300);
        return {0,
                [this] { return widgets::groundShadow(m_build.body.bounds().width + 20); },
                {.x = m_stance.step, .scaleX = size, .scaleY = size}};
    }

    Anatomy anatomy() const
    {
        // The points go through the same poses as the layers, so they match what is drawn: the
        // eyes include the slide of a turn, and the mouth includes the jaw.
        const Matrix body = matrixOf(onBody({}));
        std::vector<Point> eyes;
        for (Point eye : m_build.eyes)
            eyes.push_back(body.map(eye + eyeShift()));
        return {.color = m_build.color,
                .eyes = eyes,
                .eyeRadius = m_build.eyeRadius,
                .mouth = matrixOf(mouth().pose).map(Point{0, face::throatDepth(m_build)}),
                .headTop = body.map(Point{0, m_build.headTop}),
                .belly = body.map(Point{0, -bellyHeight}),
                .leftHand = hand(Left),
                .rightHand = hand(Right),
                .body = body.map(m_build.body.bounds())};
    }

private:
    /// The pose of something fixed to this spot of the body, which leans and squashes with it.
    Pose onBody(Point spot) const
    {
        // Sends the spot through the matrix of the trunk and makes the result the new position,
        // keeping lean and squash. Without lean or hop, a step of 5 and a squash of 0.1 take (0,
        // -100) to (5, -90).
        Pose pose = trunkPose(m_stance);
        const Point position = matrixOf(pose).map(spot);
        pose.x = position.x;
        pose.y = position.y;
        return pose;
    }

    Art trunk() const
    {
        // A hat has to fit between eyes on stalks.
        const Art hat = m_costume.hat.scaled(m_build.hasEyeStalks ? 0.6 : 1).at(0, m_build.headTop);
        // The look of this layer is 0 in any stance, so the drawing is made once and shared.
        // Nothing in it may depend on the stance.
        return fill(m_build.body, m_build.color) + m_build.markings + m_costume.body.at(0, -bellyHeight) + hat;
    }

    Point eyeShift() const { return {m_build.hasEyeStalks ? 0 : m_stance.turn * faceSlide, 0}; }

    Point pupilShift() const
    {
        // A gaze longer than 1 is shortened to 1, which limits how far the pupils go: (3, 4)
        // becomes (0.6, 0.8), a shift of about (7.9, 10.6) in an eye of radius 40.
        return eyeShift() + m_stance.gaze * (m_build.eyeRadius * gazeReach / std::max(1.0, m_stance.gaze.length()));
    }

    Layer mouth() const
    {
        Pose pose = onBody({m_stance.turn * faceSlide, m_build.lip});
        // The mouth hangs from the upper lip, so scaling by the jaw moves the lower lip and leaves
        // the upper one in place.
        pose.scaleY *= m_stance.jaw;
        return {int(m_stance.mouth), [this] { return face::mouth(m_build, m_stance.mouth); }, pose};
    }

    double armAngle(Side side) const { return side == Left ? m_stance.leftArm : m_stance.rightArm; }

    Pose armPose(Side side) const
    {
        const Pose shoulder = onBody({int(side) * m_build.shoulder.x, m_build.shoulder.y});
        // Takes the place of the shoulder but not its scale, so a squash leaves the length of the
        // arm alone. Without lean, an angle of 0 hangs straight down and 90 points straight out on
        // either side.
        return {.x = shoulder.x, .y = shoulder.y, .rotation = m_stance.lean - int(side) * armAngle(side)};
    }

    Point hand(Side side) const { return matrixOf(armPose(side)).map(Point{0, armLength}); }

    Layer arm(Side side, bool inFront) const
    {
        // The look one past the greatest bend stands for the empty drawing, so it cannot be taken
        // for a bent arm.
        if (inFront != m_stance.armsInFront)
            return {bends + 1, [] { return Art(); }, {}};
        // Rounds to one of seven drawings, from 3 with the arm hanging to -3 with it raised: 0
        // degrees gives 3, 35 gives 2, 80 gives 0 and 170 gives -3.
        const int bend = int(std::lround(bends * std::cos(toRadians(armAngle(side) + 10))));
        return {bend, [=, this] { return armArt(deepened(m_build.color, inFront ? 0.6 : 0.34), bend).scaled(side, 1); },
                armPose(side)};
    }

    Layer held(Side side) const
    {
        // Held things sit in the hand but tilt with the lean alone, so they do not turn as the arm
        // swings.
        const Point grip = hand(side);
        return {0,
                [=, this] { return side == Left ? m_costume.leftHand : m_costume.rightHand; },
                {.x = grip.x, .y = grip.y, .rotation = m_stance.lean}};
    }

    Layer foot(Side side) const
    {
        // A lifted foot also moves outwards and tilts: a lift of 48 takes it 19.2 to the side and
        // turns it by 33.6 degrees. Lean and squash do not touch the feet.
        const double lift = side == Left ? m_stance.leftFoot : m_stance.rightFoot;
        return {0,
                [=, this] { return footArt(m_build.color).scaled(side, 1); },
                {.x = m_stance.step + int(side) * (m_build.footSpread + lift * 0.4),
                 .y = -m_stance.hop - lift,
                 .rotation = -int(side) * lift * 0.7}};
    }

    const Build& m_build;
    Stance m_stance;
    const Costume& m_costume;
};

/// Lays one part on the timeline: a child for each run of frames on which it keeps its look.
std::vector<Placement*> addLayer(Clip& clip, const std::vector<std::vector<Layer>>& frames, std::size_t part)
{
    std::vector<Placement*> placed;
    // An entry without a Piece marks a look whose drawing is empty, so that it is drawn once and
    // skipped from then on.
    std::map<int, std::optional<Piece>> drawings;
    // Looks of 0 0 4 4 0 make three runs, and the first and last of them share one Piece.
    for (std::size_t first = 0, end = 0; first < frames.size(); first = end) {
        const Layer& layer = frames[first][part];
        while (end < frames.size() && frames[end][part].look == layer.look)
            ++end;
        const auto [drawing, isNew] = drawings.try_emplace(layer.look);
        if (isNew)
            if (const Art art = layer.draw(); !art.isEmpty())
                drawing->second.emplace(art);
        if (!drawing->second)
            continue;
        // Frames count from 1 on the timeline and from 0 here, and the last frame of a run is
        // included: indexes 0 and 1 become frames 1 to 2.
        Placement& placement = clip.add(*drawing->second).during(int(first) + 1, int(end));
        for (std::size_t frame = first; frame < end; ++frame)
            placement.key(int(frame) + 1, frames[frame][part].pose);
        placed.push_back(&placement);
    }
    return placed;
}

} // namespace

// Shows a new pose on each frame.
Clip perform(Member member, int frames, const Acting& acting, const Costume& costume)
{
    return perform(member, frames, frames, acting, costume);
}

Clip perform(Member member, int frames, int poses, const Acting& acting, const Costume& costume)
{
    // This also rules out a clip without frames, so layers.at(0) below exists.
    if (poses < 1 || poses > frames)
        throw std::invalid_argument("an act of " + std::to_string(frames) + " frames cannot show " +
                                    std::to_string(poses) + " poses");
    // A deque leaves its elements in place as it grows at the end. In a vector the rigs could
    // move, and the draw functions would point to where they had been.
    std::deque<Rig> rigs;
    std::vector<std::vector<Layer>> layers;
    // With 12 frames and 5 poses, the poses last 3, 2, 3, 2 and 2 frames. The wide integer keeps
    // the product from overflowing.
    for (int frame = 0, shown = -1; frame < frames; ++frame) {
        // A pose is held by laying the very same layers again, so that its keys on the held frames are equal.
        if (const int pose = int(std::int64_t(frame) * poses / frames); pose != shown) {
            shown = pose;
            // The time stops short of 1, where a looping act would show its first stance a second
            // time.
            const Rig& rig = rigs.emplace_back(member, acting(double(pose) / poses), costume);
            layers.push_back(rig.layers());
            // The shadow goes in front of the list, which puts it behind the monster.
            layers.back().insert(layers.back().begin(), rig.shadow());
        } else {
            layers.push_back(layers.back());
        }
    }
    Clip clip(frames);
    for (std::size_t part = 0; part < layers.at(0).size(); ++part)
        addLayer(clip, layers, part);
    // Poses that hold equally long are a beat, which the act then keeps with the screen whenever it starts.
    if (frames % poses == 0)
        clip.onBeat(frames / poses);
    return clip;
}

void addPart(Clip& clip, Member member, Part part, const Acting& acting, Point ground,
             const std::function<Art(const Art&)>& restyle)
{
    // Declared before the rigs, because they refer to it.
    const Costume none;
    std::deque<Rig> rigs;
    std::vector<std::vector<Layer>> layers;
    for (int frame = 0; frame < clip.frames(); ++frame) {
        layers.push_back(rigs.emplace_back(member, acting(double(frame) / clip.frames()), none).layersOf(part));
        // The old function is captured by value, since the assignment replaces it. A reference is
        // enough for restyle, because the drawings are made before addPart returns.
        if (restyle)
            for (Layer& layer : layers.back())
                layer.draw = [&restyle, draw = layer.draw] { return restyle(draw()); };
    }
    for (std::size_t layer = 0; layer < layers.front().size(); ++layer)
        for (Placement* placement : addLayer(clip, layers, layer))
            placement->at(ground).deaf();
}

Pose trunkPose(const Stance& stance)
{
    // A squash of 0.1 makes the trunk 1.1 times as wide and 0.9 times as high, and a negative one
    // stretches it. The hop is negated because y grows downwards.
    return {.x = stance.step,
            .y = -stance.hop,
            .scaleX = 1 + stance.squash,
            .scaleY = 1 - stance.squash,
            .rotation = stance.lean};
}

// Lays the layers of one stance over each other as a still drawing. The shadow is not among them.
Art portrait(Member member, const Stance& stance, const Costume& costume)
{
    const Rig rig(member, stance, costume);
    Art art;
    for (const Layer& layer : rig.layers())
        art += layer.draw().transformed(matrixOf(layer.pose));
    return art;
}

Anatomy anatomy(Member member, const Stance& stance)
{
    // The empty costume is a temporary that lasts to the end of this statement, which is long
    // enough for the Rig that refers to it.
    return Rig(member, stance, {}).anatomy();
}

} // namespace studio::cast
