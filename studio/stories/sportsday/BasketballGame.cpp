/*
 * Builds the basketball game as one Cartoon of named parts and gives it to the book as "whole". On
 * the court go a player with one animation per frame, a score board and a beam whose marker sweeps
 * over three zones. Each throw is a function from time, 0 to 1, to a point in the player's units;
 * throwing() makes of it a ball in flight, a change of pose and frame labels. The court and the
 * player meet at hoop and playerFeet, so the throws follow when either point moves.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/sportsday/Field.h"
#include "studio/stories/sportsday/Games.h"

namespace studio::stories::sportsday {
namespace {

using namespace palette;
using namespace scenery;

// In the court's units. The player's hands hold the ball 230 above his feet.
constexpr Point playerFeet{-420, 400};
constexpr Point hands{60, -230};
constexpr double beamY = 450;
// The edges of the three zones, from left to right. They must ascend, as each width is the
// difference of two neighbours: 320, 220 and 320.
constexpr double zoneX[] = {-430, -110, 110, 430};
constexpr int sweep = 70;
// Must outlast every throw: the longest flight ends on frame 30 and the last label is on 33.
constexpr int throwFrames = 40;

/// The ball's way from the hands, in the player's units.
using Flight = std::function<Point(double t)>;

Point arc(Point from, Point to, double height, double t)
{
    // The lift is 0 at both ends and exactly `height` at t = 0.5, where 4 * 0.5 * 0.5 = 1. It is
    // subtracted because y grows downwards.
    return lerp(from, to, t) - Point{0, 4 * height * t * (1 - t)};
}

Clip ballAlong(int frames, int first, int last, const Flight& flight)
{
    Clip clip(frames);
    clip.add(basketballArt())
        .at(hands)
        .move(first, last,
              [flight](double t) {
                  // The pose is an offset from where the ball was placed, so the hands are taken
                  // off again. The lambda keeps its own copy of the flight, as the reference may
                  // be gone when it runs.
                  const Point p = flight(t) - hands;
                  return Pose{.x = p.x, .y = p.y, .rotation = 540 * t};
              })
        .from(1);
    return clip;
}

/// The player throws and watches: the ball leaves the hands on frame 6.
Clip throwing(const Flight& flight, Act afterwards, int flightEnd, std::vector<std::pair<int, std::string>> labels)
{
    // The ring in the player's units: {500, -120} - {-420, 400} = {920, -520}. There the front
    // drawn below covers the one painted on the court.
    const Point ring = hoop - playerFeet;
    Clip clip(throwFrames);
    const cast::Stance shot{.leftArm = 160, .rightArm = 150, .mouth = cast::Mouth::Oh, .gaze = {1, -1}};
    clip.add(cast::portrait(shooter, shot, kit(shooter))).during(1, flightEnd);
    clip.add(cast::act(shooter, afterwards, kit(shooter))).from(flightEnd + 1);
    clip.add(ballAlong(throwFrames, 6, flightEnd, flight)).during(1, throwFrames);
    // The ring's front goes over a ball that drops through it.
    clip.add(fill(ellipse(ring, 100, 18), Color::rgb(0xFF7A1A)).clippedTo(box({ring.x - 110, ring.y, 220, 30}))).deaf();
    for (const auto& [frame, label] : labels)
        clip.label(frame, label);
    return clip;
}

Clip bouncing()
{
    constexpr int frames = 20;
    Clip clip(frames);
    clip.add(cast::act(shooter, Act::Idle, kit(shooter)));
    // The cosine's size is 1 at both ends and 0 halfway, so the ball starts and ends 140 up and is
    // lowest in the middle, where the "bounce" label sits.
    clip.add(basketballArt()).at(120, -40).move(1, frames, [](double t) {
        return Pose{.y = -140 * std::abs(std::cos(pi * t)), .rotation = 30 * t};
    });
    clip.label(frames / 2, "bounce");
    return clip;
}

Clip player()
{
    const Point ring = hoop - playerFeet;
    const Point over = ring + Point{0, 10};
    // Four fifths of the time go to the arc, which ends 60 above the target; the rest is a
    // straight drop through the ring. Both pieces meet at the same point, so the ball does not
    // jump.
    const Flight goal = [=](double t) {
        return t < 0.8 ? arc(hands, over - Point{0, 60}, 320, t / 0.8)
                       : lerp(over - Point{0, 60}, over + Point{0, 170}, (t - 0.8) / 0.2);
    };
    const Flight tooShort = [=](double t) { return arc(hands, ring - Point{260, -300}, 260, t); };
    const Flight offTheRim = [=](double t) {
        return t < 0.6 ? arc(hands, ring - Point{90, 10}, 300, t / 0.6)
                       : arc(ring - Point{90, 10}, ring + Point{-420, 560}, 160, (t - 0.6) / 0.4);
    };
    const Flight tooFar = [=](double t) { return arc(hands, ring + Point{600, 200}, 420, t); };

    const std::pair<const char*, Clip> throws[] = {
        {"idleAnim", bouncing()},
        {"goalAnim", throwing(goal, Act::Cheer, 26, {{24, "insideGoal"}, {30, "enjoySnd"}})},
        {"notGoal1", throwing(tooShort, Act::Surprised, 28, {{27, "directMiss"}, {33, "missSnd"}})},
        {"notGoal2", throwing(offTheRim, Act::Surprised, 30, {{18, "bounceAndMiss"}, {32, "missSnd"}})},
        {"notGoal3", throwing(tooFar, Act::Surprised, 28, {})},
    };
    Clip clip(int(std::size(throws)));
    for (int frame = 1; const auto& [name, animation] : throws)
        clip.add(name, animation).onFrame(frame++);
    return clip.stopAt(1);
}

Clip scoreBoard()
{
    Clip clip(4);
    // Narrow enough to stay whole where the game stands it near the right edge of a 4:3 screen. It hangs on two
    // cords that end at the court's top edge, whose height the game fits.
    for (double x : {-100.0, 100.0})
        clip.add(stroke(polyline({{x, -100}, {x, -60}}), ink.withAlpha(0.55), 6));
    clip.add(fill(box({-150, -70, 300, 140}, 30), ink) + stroke(box({-150, -70, 300, 140}, 30), yellow, 8));
    for (int k = 0; k < 3; ++k) {
        const Point spot{-88 + k * 88.0, 0};
        clip.add(fill(circle(spot, 34), white.withAlpha(0.2)));
        // Ball k arrives on frame k + 2 and stays, so frame 1 shows no baskets and frame 4 shows
        // three.
        clip.add(basketballArt(70)).at(spot).from(k + 2).move(k + 2, k + 2, moves::popIn());
    }
    return clip.stopAt(1);
}

Clip timingBeam()
{
    const double left = zoneX[0], right = zoneX[3];
    Art beam = fill(box({left - 20, -44, right - left + 40, 88}, 44), white);
    const Color zones[] = {red, green, orange};
    for (int i = 0; i < 3; ++i)
        beam += fill(box({zoneX[i], -30, zoneX[i + 1] - zoneX[i], 60}), zones[i])
                    .clippedTo(box({left, -30, right - left, 60}, 30));
    beam += picture("star", 50).at((zoneX[1] + zoneX[2]) / 2, 0);

    Clip marker;
    marker.add(fill(polygon({{-30, -80}, {30, -80}, {0, -40}}, 6), ink));
    marker.add(fill(box({-6, -44, 12, 88}, 6), ink));
    Clip clip(sweep);
    clip.add(beam);
    // It sweeps to and fro, and never rests outside the zones.
    clip.add("obj", marker).move(1, sweep, [=](double t) {
        // This comes to x = -422 * cos(2 * pi * t): from -422 to 422 and back in 70 frames,
        // slowest at the ends. The green zone, within 110 of the middle, holds the marker for
        // about 12 of those frames, in two passes.
        return Pose{.x = left + 8 + (right - left - 16) * (1 - std::cos(2 * pi * t)) / 2};
    });
    return clip;
}

Cartoon whole()
{
    Cartoon clip(court());
    clip.add("roro", player()).at(playerFeet);
    // Above the backboard, at any width of the screen.
    clip.add("score", scoreBoard()).at(0, -440);
    clip.add("movingBeam", timingBeam()).at(0, beamY);
    // Empty clips named l1 to l4 mark the zones' edges. They take their places from the same zoneX
    // and beamY as the drawn beam, so the two agree.
    for (int i = 0; i < 4; ++i)
        clip.add("l" + std::to_string(i + 1), Clip()).at(zoneX[i], beamY);
    return clip;
}

} // namespace

void writeBasketball(Storybook& book)
{
    book.game("whole", whole());
}

} // namespace studio::stories::sportsday
