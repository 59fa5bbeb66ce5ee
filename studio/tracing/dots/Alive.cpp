/*
 * Turns a Subject into still pictures, asleep or awake, and into the clip in which it wakes and
 * performs its act. comingAlive() measures the awake picture, chooses the point the body moves
 * about, and lays out one timeline: press, act, exit. actor() builds what moves within the body,
 * while the steps of the act move the body as a whole and its shadow. Both use the frame numbers
 * below, so the two clips must run in step.
 */
#include "studio/tracing/dots/Alive.h"

#include "studio/kit/art/Arrange.h"
#include "studio/kit/art/Looks.h"
#include "studio/kit/things/Eyes.h"
#include "studio/kit/widgets/Widgets.h"

namespace studio::dots {
namespace {

using namespace palette;

constexpr int actStart = 14;
constexpr int actEnd = 94;
constexpr int leaving = 100;
constexpr int frames = 112;

int frameAt(double t)
{
    // Fraction 0 is frame 14, 0.5 is frame 54 and 1 is frame 94. Rounding keeps steps that share a
    // fraction on the same frame.
    return actStart + int(std::lround(t * (actEnd - actStart)));
}

enum class Look { Asleep, Awake, Laughing };

Art facesOf(const Subject& subject, Look look)
{
    constexpr double radius = 30;
    const Art eye = look == Look::Awake    ? things::openEye(radius)
                    : look == Look::Asleep ? things::sleepingEye(radius)
                                           : things::laughingEye(radius);
    const Art mouth = look == Look::Asleep ? stroke(svg("M-18 44 Q0 60 18 44"), ink, 8)
                                           : fill(svg("M-34 34 Q0 42 34 34 C32 88 -32 88 -34 34z"), throat) +
                                                 fill(ellipse({0, 64}, 16, 9), pink);
    // One eye and cheek, drawn on the right; the mirror image supplies the left. The mouth is
    // added once, as it lies across the middle.
    const Art half = eye.at(50, -8) + fill(ellipse({80, 38}, 20, 13), tint(pink, 0.15));
    Art faces;
    // The face is drawn 200 wide, so a face of width 100 is scaled by a half.
    for (const Face& face : subject.faces)
        faces += (withMirrorImage(half) + mouth).scaled(face.width / 200).at(face.centre);
    return faces;
}

/// One of the things that a flourish sends out, and where it flies.
std::pair<Art, Point> particle(Flourish flourish, int number)
{
    // Spreads successive things without a regular sweep: numbers 0 to 4 give -1, 0, 1, -0.5 and
    // 0.5, and then it repeats.
    const double fan = (number * 2 % 5 - 2) / 2.0;
    switch (flourish) {
    // Subjects face left, so calls go out to the left, while the puffs below go right, behind
    // them.
    case Flourish::Calls:
        return {stroke(arc({50, 0}, 70, 140, 220), nth(number * 3 + 1), 14), {-170, -30}};
    case Flourish::Notes:
        return {widgets::musicNote(nth(number * 3), number).scaled(1.15), {-170 + 110 * fan, -190}};
    case Flourish::Hearts:
        return {fill(heart({}, 76), number % 2 ? pink : red), polar({}, 500, -90 + 80 * fan)};
    case Flourish::Puffs:
        return {fill(discs({{{-26, 6}, 28}, {{4, -10}, 36}, {{32, 8}, 26}}), white), {230, -80 + 30 * fan}};
    case Flourish::Leaves:
        return {fill(svg("M-40 0 Q0 -44 40 0 Q0 44 -40 0z"), number % 2 ? orange : shade(green)).rotated(50 * number),
                polar({}, 300, -90 + 70 * fan)};
    default:
        return {widgets::sparkle(nth(number * 3 + 2)).scaled(1.4), polar({}, 520, -90 + 85 * fan)};
    }
}

void addFlourish(Clip& clip, Flourish flourish, Point source)
{
    constexpr int life = 22;
    constexpr int gap = 6;
    // Burst sends nothing out here; comingAlive() gives it a splash instead.
    if (flourish == Flourish::None || flourish == Flourish::Burst)
        return;
    // Ten things set out, on frames 16, 22 and so on to 70. One starting on 76 would last until
    // 98, past the end of the act at 94.
    for (int number = 0, first = actStart + 2; first + life <= actEnd; ++number, first += gap) {
        const auto [art, way] = particle(flourish, number);
        clip.add(art)
            .at(source)
            .during(first, first + life)
            .key(first, {.scale = 0.3})
            .key(first + life - 6, {.x = way.x * 0.85, .y = way.y * 0.85, .scale = 1.1}, Ease::QuadOut)
            .key(first + life, {.x = way.x, .y = way.y, .scale = 1.1, .alpha = 0});
    }
}

/// The subject about `origin`, with all that moves within it.
Clip actor(const Subject& subject, const Matrix& placing, Point origin)
{
    Clip clip(frames);
    // Brings the pivot to the origin of the piece, which is then put back at the pivot's place.
    // The part looks unmoved, but turns and scales about its pivot.
    const auto placed = [&](const Art& art, Point pivot) { return art.transformed(placing).at(-pivot.x, -pivot.y); };
    // Added first, so the flourish comes out from behind the parts.
    addFlourish(clip, subject.act.flourish, placing.map(subject.mouth) - origin);
    for (const Part& part : subject.parts) {
        const Point pivot = placing.map(part.pivot);
        // A part without a move stays fixed to the body.
        Placement& piece = clip.add(placed(part.art, pivot)).at(pivot - origin);
        if (part.move)
            piece.move(actStart, actEnd, part.move);
    }
    // The faces lie over all the parts. The eyes are open until frame 38, laugh from 39 to 62 and
    // open again from 63, with no frame left bare or showing two looks.
    if (!subject.faces.empty()) {
        const Piece wideAwake = placed(facesOf(subject, Look::Awake), origin);
        clip.add(wideAwake).during(1, frameAt(0.3));
        clip.add(placed(facesOf(subject, Look::Laughing), origin)).during(frameAt(0.3) + 1, frameAt(0.6));
        clip.add(wideAwake).from(frameAt(0.6) + 1);
    }
    return clip;
}

/// A shadow follows along the ground, and shrinks under a leap.
Move shadowOf(const Move& move)
{
    return [move](double t) {
        const Pose pose = move(t);
        // Height is negative upwards, so a leap of 170 gives a scale of 0.66. The sideways motion
        // is kept and the turning dropped. A move that rises 500 or more would bring the scale to
        // zero or below.
        return Pose{.x = pose.x, .scale = 1 + pose.y / 500};
    };
}

} // namespace

Art asleep(const Subject& subject)
{
    return subject.whole() + facesOf(subject, Look::Asleep);
}

Art awake(const Subject& subject)
{
    return subject.whole() + facesOf(subject, Look::Awake);
}

Clip comingAlive(const Subject& subject, const Matrix& placing)
{
    const Act& act = subject.act;
    const Art still = awake(subject).transformed(placing);
    const Rect bounds = still.bounds();
    const Point feet{bounds.centre().x, bounds.bottom()};
    // With a pivot height of 0 the body moves about its feet, and with 0.5 about its middle.
    const Point origin = feet - Point{0, bounds.height * act.pivotHeight};

    // The game rests the clip on frame 1 and measures it there. What plays by itself enters later, and so afresh.
    Clip clip(frames);
    clip.add(still).onFrame(1);
    // Shadow and stars are added before the body and so lie under it.
    Placement& shadow = clip.add(widgets::groundShadow(bounds.width * 0.8)).at(feet).from(2);
    clip.add(widgets::starBurst(520, 22)).at(bounds.centre()).during(2, 23);
    // Starting on its own frame 2 keeps the actor level with this clip, so actStart and frameAt()
    // mean the same moment in both.
    Placement& body = clip.add(actor(subject, placing, origin)).at(origin).from(2).startingAt(2);
    // The press ends as the act begins, and the exit waits six frames after the act before it
    // shrinks the body away.
    body.move(2, actStart, moves::press()).move(leaving, frames - 2, moves::popOut());
    shadow.move(leaving, frames - 2, moves::popOut());
    // The shadow gets the same frames as the body for every step, or it would slide out from under
    // it.
    for (const Act::Step& step : act.steps) {
        body.move(frameAt(step.from), frameAt(step.to), step.move);
        shadow.move(frameAt(step.from), frameAt(step.to), shadowOf(step.move));
    }

    const int second = frameAt(act.secondSound);
    if (act.flourish == Flourish::Burst)
        clip.add(widgets::splash(mainColor(still), 520, 16)).at(bounds.centre()).during(second - 1, second + 14);
    // The labels mark the two sounds and the start of the exit. An act that sets firstSound to 0
    // is heard on frame 14, as it begins to move.
    clip.label(frameAt(act.firstSound), "obj").label(second, "obj1").label(leaving, "_end");
    return clip;
}

} // namespace studio::dots
