/*
 * Builds animated clips for celebrations: bursts, rings, confetti, sparkles, snores and things
 * that pop. One-off effects go through addBurst() and addRing(), which place moving pieces between
 * frame 2 and a later frame. Looping effects give their pieces a Move, a function from progress 0
 * to 1 to a Pose, and are arranged so that the end of a loop matches its start. Random values come
 * from fixed seeds and are drawn while the clip is built, so playback itself makes no random
 * choices.
 */
#include "platform/core/Random.h"
#include "studio/kit/art/Looks.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/widgets/Widgets.h"

namespace studio::widgets {
namespace {

using namespace palette;

constexpr int popFrames = 12;
/// Turning by this angle each time spreads any number of things evenly.
constexpr double goldenAngle = 137.508;

std::vector<Piece> confetti()
{
    std::vector<Piece> pieces;
    for (int i = 0; i < 24; ++i) {
        const std::array shapes{box({-17, -9, 34, 18}, 4), circle({}, 12), star({}, 21, 11, 5, 2)};
        pieces.emplace_back(fill(shapes[std::size_t(i) % shapes.size()], nth(i)));
    }
    return pieces;
}

struct Burst {
    // Also seeds the random numbers, so changing it reshuffles the whole burst.
    int count;
    double radius;
    /// How far the pieces have sunk at the end.
    double fall = 0;
    // The most degrees that a piece turns in flight; a random share from -1 to 1 sets amount and
    // direction.
    double spin = 0;
    /// The nearest that a piece lands, as a share of the radius.
    double nearest = 0.65;
};

/// Throws pieces out from the origin between the clip's second frame and its last but one.
void addBurst(Clip& clip, const std::vector<Piece>& pieces, const Burst& burst)
{
    platform::Random random(std::uint64_t(burst.count));
    const int last = clip.frames() - 1;
    for (int i = 0; i < burst.count; ++i) {
        const double heading = 360.0 * i / burst.count;
        // Headings are evenly spaced and only distance, spin and size vary, so no side stays
        // empty. The three draws share one sequence, and reordering them changes how existing
        // bursts look.
        const Point reach = polar({}, burst.radius * random.real(burst.nearest, 1), heading);
        const double spin = burst.spin * random.real(-1, 1);
        const double size = random.real(0.7, 1.15);
        const auto flight = [=](double t) {
            // Progress starts at 0.06, which the easing turns into about 17 percent of the way, so
            // the pieces are already apart on their first frame.
            const Point place = reach * eased(Ease::CubicOut, 0.06 + 0.94 * t);
            return Pose{.x = place.x,
                        .y = place.y + burst.fall * t * t,
                        .scale = size * std::min(1.0, 0.5 + 4 * t) * (1 - 0.9 * eased(Ease::QuintIn, t)),
                        .rotation = heading + spin * t};
        };
        clip.add(pieces[std::size_t(i) % pieces.size()]).during(2, last).move(2, last, flight).deaf();
    }
}

void addRing(Clip& clip, Color color, double radius)
{
    // The ring lasts two thirds of the clip, so 12 frames end it at 8. The floor of 3 keeps the
    // last key after the one on frame 2.
    const int last = std::max(3, clip.frames() * 2 / 3);
    clip.add(stroke(circle({}, radius), color, radius * 0.07))
        .during(2, last)
        .key(2, {.scale = 0.45})
        .key(last, {.alpha = 0}, Ease::QuadOut)
        .deaf();
}

Art droplet(Color color, double size)
{
    // The point is on the left and the round end on the right. addBurst() turns a piece to its
    // heading, so the point trails behind.
    return fill(svg("M-1.6 0 C0 -1.4 1.2 -0.9 1.2 0 C1.2 0.9 0 1.4 -1.6 0z").transformed(Matrix::scaling(size, size)),
                color);
}

Clip popping(const Art& whole, Color color, double radius)
{
    Clip clip(popFrames);
    addRing(clip, white, radius * 1.4);
    addBurst(clip, {droplet(color, radius * 0.16), droplet(tint(color), radius * 0.12)},
             {.count = 13, .radius = radius * 1.8, .fall = 30});
    // The whole thing is added last, in front of its own burst, and swells for one frame as the
    // pieces start.
    clip.add(whole).during(1, 2).key(1, {}).key(2, {.scale = 1.15});
    // The clip rests on frame 1 with the thing intact, and on frame 12, which is empty because the
    // pieces end on frame 11.
    clip.stopAt(1).stopAt(popFrames);
    return clip;
}

constexpr int sparkleCount = 9;
/// One twinkle of them all, at the rate of most screens.
constexpr int sparklePoses = 36;

/// Glints in turn about the middle, rising a little as each grows and fades. The clip is one twinkle long.
Clip glinting(double radius, int frames, const std::function<Move(Move)>& shown)
{
    const std::array<Piece, 2> looks{sparkle(yellow), sparkle(white)};
    Clip clip(frames);
    for (int i = 0; i < sparkleCount; ++i) {
        const Move glint = [i](double t) {
            // Each glint runs 0.382 of a cycle ahead of the one before, so neighbours in the list
            // do not flash together. The size is 0.02 at both ends of a life, which hides the jump
            // in height and angle when it starts again.
            const double life = std::fmod(t + i * 0.382, 1.0);
            return Pose{.y = -14 * life, .scale = 0.02 + std::sin(pi * life), .rotation = 40 * life - 20};
        };
        clip.add(looks[std::size_t(i) % looks.size()])
            .at(polar({}, radius * std::sqrt((i + 1.0) / sparkleCount), i * goldenAngle))
            .loop(shown(glint))
            .deaf();
    }
    return clip;
}

} // namespace

Clip sparkles(double radius, double rate)
{
    // The duration stays the same at different rates, as the frame count grows with the rate. When
    // it differs from 36, the motion is stepped to 36 poses.
    const int frames = int(std::lround(sparklePoses * rate / framesPerSecond));
    return glinting(radius, frames, [frames](Move glint) {
        return frames == sparklePoses ? glint : moves::stepped(glint, sparklePoses);
    });
}

Clip sparkles(double radius, const Beat& beat)
{
    return glinting(radius, beat.lasting(sparklePoses), [](Move glint) { return glint; }).onBeat(beat.frames);
}

Clip snores()
{
    constexpr int count = 3;
    const Piece zed = rimmed(lettering("Z", 90, shade(purple, 0.1)), 6);
    const Move rise = [](double t) {
        // The letter stays opaque until three quarters of its rise, then fades out by the end, so
        // its return to the start goes unseen.
        return Pose{.x = 170 * t, .y = -230 * t, .scale = 0.4 + t, .alpha = std::min(1.0, 4 * (1 - t))};
    };
    Clip clip(72);
    for (int i = 0; i < count; ++i)
        clip.add(zed).loop(moves::recurring(rise, 1, double(i) / count)).deaf();
    return clip;
}

Clip confettiRain(const Rect& area, int pieces)
{
    constexpr double margin = 30;
    const std::vector<Piece> looks = confetti();
    platform::Random random(1);
    Clip clip(96);
    for (int i = 0; i < pieces; ++i) {
        const double phase = random.unit();
        // Whole turns make the angle at the end of a fall match the one at its start.
        const int turns = random.chance(0.5) ? 2 : -1;
        const auto flutter = [=](double t) {
            const double fallen = std::fmod(t + phase, 1.0);
            const double angle = 2 * pi * (2 * t + 7 * phase);
            return Pose{.x = 26 * std::sin(angle),
                        .y = fallen * (area.height + 2 * margin) - margin,
                        .scaleY = 0.7 + 0.3 * std::cos(2 * angle),
                        .rotation = 360 * turns * fallen,
                        .alpha = std::min(1.0, 20 * std::min(fallen, 1 - fallen))};
        };
        clip.add(looks[std::size_t(i) % looks.size()])
            .at(area.x + area.width * (i + 0.5) / pieces, area.y)
            .loop(flutter)
            .deaf();
    }
    return clip;
}

Clip confettiBurst(double radius, int frames)
{
    Clip clip(frames);
    addBurst(clip, confetti(), {.count = 48, .radius = radius, .fall = radius * 0.5, .spin = 600, .nearest = 0.25});
    return clip;
}

Clip confettiShower()
{
    Clip shower(66);
    // The bounds are fixed to the screen, so they do not depend on how far the pieces fly.
    shower.pinBounds(wholeScreen);
    int start = 2;
    for (const Point spot : {Point{0, -120}, {-480, -200}, {480, -200}, {-260, 60}, {300, 20}}) {
        // The bursts start on frames 2, 9, 16, 23 and 30. The last ends on 65, which leaves frame
        // 66 empty.
        shower.add(confettiBurst(520)).at(spot).during(start, start + 35).deaf();
        start += 7;
    }
    return shower;
}

Clip starBurst(double radius, int frames)
{
    Clip clip(frames);
    addRing(clip, tint(yellow), radius * 0.75);
    addBurst(clip, {goldStar(radius * 0.32), sparkle(white).scaled(radius / 240)},
             {.count = 18, .radius = radius, .fall = 20, .spin = 160});
    return clip;
}

Clip splash(Color color, double radius, int frames)
{
    Clip clip(frames);
    addBurst(clip, {droplet(color, radius * 0.11), droplet(tint(color, 0.3), radius * 0.08)},
             {.count = 13, .radius = radius, .fall = radius * 0.35});
    return clip;
}

Clip poppingBubble(double radius)
{
    return popping(bubble(radius), tint(blue), radius);
}

Clip poppingBalloon(Color color)
{
    return popping(balloon(color), color, 90);
}

} // namespace studio::widgets
