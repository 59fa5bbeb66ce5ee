/*
 * Builds everything that is seen of one monster from its number. The constructor derives the
 * silhouette, the ink lines and the scale once, and the other methods share them. idle() and
 * dancer() each hand perform() an Acting, a function from the clip's progress to a Stance, and
 * perform() moves the trunk, arms, feet and mouth by that same function so that they stay
 * together. idle() then adds eyes with timing of their own, while cover() puts a still picture
 * together from the same silhouette and ink.
 */
#include "studio/coloring/monsters/Model.h"

#include "studio/coloring/monsters/Outfits.h"
#include "studio/kit/art/Looks.h"
#include "studio/kit/cast/Face.h"
#include "studio/kit/cast/Parts.h"

namespace studio::coloring::monsters {
namespace {

using namespace cast;

constexpr double lineWidth = 4;
/// A turn's frames, the first and last of which are at rest.
constexpr int turnFrames = 44;
// With 44 frames to a turn, the idle clip is 132 frames long; four steps of 48 frames give the
// dance 192.
constexpr int turns = 3;
constexpr int danceSteps = 4;
constexpr int stepFrames = 48;
/// How far below the middle of the screen it stands, as a fraction of the screen's height.
constexpr double groundDrop = 0.35;

struct Heights {
    double idle;
    double dancing;
};

/// The fractions of the screen's height that the game gives the two clips.
Heights heightsOf(int number)
{
    // The idle height also limits the monster's size in the constructor, so changing it here can
    // rescale the monster in both of its clips.
    if (number == 3 || number == 4)
        return {0.8, 0.95};
    return number == 6 || number == 10 ? Heights{1.05, 1.05} : Heights{1, 1};
}

Art outlined(const Art& art)
{
    return rimmed(art, lineWidth, palette::ink);
}

/// White teeth need an edge on a white face.
Art withEdgedTeeth(const Art& mouth)
{
    Art art;
    // Each edge goes in straight after its own figure, so figures that come later still cover it.
    // Figures without a fill pass through as they are.
    for (const Figure& figure : mouth.figures()) {
        art += Art({figure});
        if (figure.fill)
            art += stroke(figure.path, palette::ink, 0.7 * lineWidth);
    }
    return art;
}

/// The trunk keeps still, since the child may be colouring it.
Stance turn(double t)
{
    // t is the progress through all three turns and must stay below 1, or the lookup below would
    // be out of range. At t = 0.5, t * turns is 1.5: the second turn, half done. swing goes
    // through four full waves in each turn.
    const double progress = std::fmod(t * turns, 1.0), swing = std::sin(2 * pi * 4 * progress);
    const std::array<Stance, turns> stances{{
        {.leftArm = 128 + 20 * swing, .mouth = Mouth::Ah, .jaw = 0.9 + 0.1 * swing},
        {.leftArm = 75 + 30 * swing,
         .rightArm = 75 + 30 * swing,
         .mouth = Mouth::Grin,
         .jaw = 0.85 + 0.15 * swing,
         .leftFoot = 18 * std::max(0.0, swing),
         .rightFoot = 18 * std::max(0.0, -swing)},
        {.leftArm = 120 + 25 * swing, .rightArm = 120 - 25 * swing, .mouth = Mouth::Oh},
    }};
    // The amount is 0 for the first and last 3% of a turn and reaches 1 at 15%, since (0.15 -
    // 0.03) / 0.12 = 1. In 44 frames, 3% is a little over one frame, which keeps the ends at rest.
    const double amount = std::clamp((std::min(progress, 1 - progress) - 0.03) / 0.12, 0.0, 1.0);
    return blend({}, stances.at(std::size_t(t * turns)), eased(Ease::SineInOut, amount));
}

/// Four of the cast's dances, each flowing out of the one before, from rest to rest. The trunk steps and hops but
/// neither leans nor squashes: it wears the child's colours as a picture, which costs little only while its scale
/// and angle hold.
Acting routine(int number)
{
    return [number](double t) {
        constexpr std::array dances{Act::Sway, Act::Jump, Act::Twist, Act::Stomp, Act::Disco, Act::Flap};
        constexpr double flow = 0.1;
        const auto danceAt = [&](int step, double moment) {
            // Numbers up to 6 walk forward through the list, and higher ones walk backward,
            // because adding 5 modulo 6 is stepping back by one. Number 1 dances Jump, Twist,
            // Stomp, Disco; number 7 also starts with Jump but goes on to Sway, Flap, Disco.
            const int stride = number <= int(dances.size()) ? 1 : 5;
            return step < 0 ? Stance{} : actingOf(dances[std::size_t(number + step * stride) % dances.size()])(moment);
        };
        const int step = int(t * danceSteps);
        const double moment = t * danceSteps - step;
        // During the first tenth of a step, about five frames, the stance moves over from the
        // previous dance. That dance is held at its opening pose, so the join is smooth only if a
        // dance ends where it began. Before the first step comes the rest stance.
        Stance stance = blend(danceAt(step - 1, 0), danceAt(step, moment), std::min(1.0, moment / flow));
        // Over the last tenth of the last step, from t = 0.975, the stance fades back to rest, so
        // that the clip can loop without a jump.
        stance = blend({}, stance, std::min(1.0, (1 - t) * danceSteps / flow));
        stance.hop *= 0.5;
        stance.turn = 0;
        stance.lean = 0;
        stance.squash = 0;
        return stance;
    };
}

Art socket(const Build& build, Point eye)
{
    const Path ball = circle(eye, build.eyeRadius);
    return fill(ball, palette::white) + stroke(ball, palette::ink, lineWidth);
}

} // namespace

Model::Model(int number) : m_number(number), m_member(nth(number - 1))
{
    // The colours of the trunk serve only to find the lines between its regions. What is kept is
    // the outline, to be filled with white, and the ink.
    const Art trunk = dressedTrunk(m_member);
    m_silhouette = trunk.outline();
    m_ink = lineArt(trunk, {.lineWidth = lineWidth, .fingerWidth = 8}).ink();
    // This is the share of the screen's height between the ground and the top of the ink. An idle
    // height of 0.8 leaves 0.4 + 0.35 - 0.02 = 0.73; a height of 1 would leave 0.83 and is held to
    // 0.77.
    const double room = std::min(0.77, heightsOf(number).idle / 2 + groundDrop - 0.02);
    // Up is negative, hence the sign. Ink that rises 385 units at a room of 0.77 makes the screen
    // 500 units high.
    m_screen = -m_ink.bounds().y / room;
}

Point Model::ground() const
{
    return {0, groundDrop * m_screen};
}

Art Model::openEyes(Point gaze) const
{
    const Build& build = buildOf(m_member);
    Art eyes = eyeWhites(m_member);
    for (const Point eye : build.eyes)
        eyes += socket(build, eye);
    // The gaze is a direction, scaled to 0.3 of the eye's radius. The pupils go on after the
    // sockets, whose white would cover them.
    return eyes + face::pupils(build, Eyes::Open).at(gaze * (0.3 * build.eyeRadius));
}

Clip Model::perform(int frames, const Acting& acting, double heightOfScreen, const Art& eyes, Coat coat) const
{
    Clip body;
    body.add(fill(m_silhouette, palette::white));
    if (coat == Coat::Strokes)
        body.confineTo(m_silhouette);
    // The acting is copied into the move, because the clip goes on using the move after this call
    // has ended.
    const Move withTrunk = [acting](double t) { return trunkPose(acting(t)); };

    Clip clip(frames);
    // This box alone depends on heightOfScreen, which is why the monster does not change with it.
    // For a screen of 500 units, 0.95 gives a box 475 high about the middle.
    clip.add(touchArea(box(Rect::around({}, 100, heightOfScreen * m_screen)))).deaf();
    addPart(clip, m_member, Part::Shadow, acting, ground());
    addPart(clip, m_member, Part::Arms, acting, ground(), outlined);
    clip.add("body", body).at(ground()).loop(withTrunk);
    // The ink is a child of its own, above the body, and follows the very same move; with any
    // other, the lines would slide off the colours.
    clip.add(m_ink + eyes).at(ground()).loop(withTrunk).deaf();
    addPart(clip, m_member, Part::Feet, acting, ground(), outlined);
    addPart(clip, m_member, Part::Mouth, acting, ground(), withEdgedTeeth);
    return clip;
}

Clip Model::idle() const
{
    // The eyes are left empty here because they follow below as a named child with its own timing.
    Clip clip = perform(turns * turnFrames, turn, heightsOf(m_number).idle, {}, Coat::Strokes);
    // The labels fall on frames 2 and 44, 46 and 88, then 90 and 132. Each "sound" label lies just
    // inside its turn, and each "idle" label on the turn's last frame, which is at rest.
    for (int number = 0; number < turns; ++number)
        clip.label(number * turnFrames + 2, "sound" + std::to_string(number + 1))
            .label((number + 1) * turnFrames, "idle");

    const Piece ahead = openEyes({});
    // The ranges below meet without gap or overlap from 1 to 120, so one set of eyes shows on each
    // frame. They need no move, since turn() leaves the trunk alone.
    Clip eyes(120);
    eyes.add(ahead).during(1, 40);
    eyes.add(openEyes({1, 0})).during(41, 62);
    eyes.add(ahead).during(63, 100);
    eyes.add(face::eyes(buildOf(m_member), Eyes::Closed)).during(101, 104);
    eyes.add(ahead).from(105);
    clip.add("ogEyes", eyes).at(ground()).deaf();
    addTurningEyes(clip);
    return clip;
}

void Model::addTurningEyes(Clip& clip) const
{
    const Build& build = buildOf(m_member);
    // The game turns two at most. A third, in the middle, goes on looking at the child.
    Art sockets = eyeWhites(m_member);
    for (const Point eye : build.eyes)
        sockets += socket(build, eye);
    // The middle pupil is drawn into socket1 itself, so it shows and hides together with the
    // sockets.
    if (build.eyes.size() == 3)
        sockets += pupil(m_member).at(build.eyes[1]);
    // The pupil sits off the clip's origin, which is placed at the eye's centre. Rotating the clip
    // therefore carries the pupil around inside the eye.
    const Art lookingDown = pupil(m_member).at(0, 0.34 * build.eyeRadius);
    clip.add("socket1", sockets).at(ground()).hidden().deaf();
    clip.add("eye1", lookingDown).at(ground() + build.eyes.front()).hidden().deaf();
    // With one eye, front() and back() are the same, and a second pair would only lie on top of
    // the first.
    if (build.eyes.size() == 1)
        return;
    clip.add("socket2", socket(build, build.eyes.back())).at(ground()).hidden().deaf();
    clip.add("eye2", lookingDown).at(ground() + build.eyes.back()).hidden().deaf();
}

Clip Model::dancer() const
{
    return perform(danceSteps * stepFrames, routine(m_number), heightsOf(m_number).dancing, openEyes({}),
                   Coat::Picture);
}

Art Model::cover() const
{
    const Acting waving = [](double) { return Stance{.rightArm = 130, .mouth = Mouth::Grin}; };
    // Puts a single part into a throwaway clip and takes its picture, so the cover's limbs are
    // made by the same addPart() as the moving ones.
    const auto still = [&](Part part, Art (*restyle)(const Art&)) {
        Clip clip;
        addPart(clip, m_member, part, waving, {}, restyle);
        return clip.still();
    };
    std::vector<Point> scribble;
    // Even rows lie at x -260 and odd rows on the right, drawing in from 41 to -49. Joined up, the
    // thirteen points make a zigzag from y -420 down to -12.
    for (int row = 0; row <= 12; ++row)
        scribble.push_back({row % 2 == 0 ? -260.0 : 50 - 9.0 * row, -420 + 34.0 * row});
    // The box fills in the left side from x -280 to -130, so the paint is solid there and breaks
    // up into scribble towards the right.
    const Path painted = unite(thicken(polyline(scribble), 46), box({-280, -440, 150, 440}));
    return still(Part::Arms, outlined) + fill(m_silhouette, palette::white) +
           dressedTrunk(m_member).clippedTo(painted) + m_ink + openEyes({}) + still(Part::Feet, outlined) +
           still(Part::Mouth, withEdgedTeeth);
}

} // namespace studio::coloring::monsters
