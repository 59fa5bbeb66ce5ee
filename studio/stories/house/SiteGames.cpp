// The digging and the sawing: a job in four steps, with a bar at the top that fills by a quarter for each.

#include "studio/kit/Kit.h"
#include "studio/stories/house/Games.h"
#include "studio/stories/house/Site.h"

namespace studio::stories::house {
namespace {

using namespace palette;
using scenery::frame;

// Also the number of entries in spots, which digging() indexes up to this count, so the two have
// to change together.
constexpr int jobSteps = 4;
constexpr double barY = -430;
constexpr double soilY = 360;
constexpr double spots[] = {-390, -130, 130, 390};

/// Fills from the left by a quarter for each stretch of frames; each quarter ends with its icon popping up.
Clip progressBar(int stretch, const Art& icon, bool labelled)
{
    constexpr double width = 560, height = 100, inner = 536;
    // Four stretches: 304 frames for the digging's 76, and 220 for the sawing's 55.
    const int frames = stretch * jobSteps;
    Clip clip(frames);
    clip.add(widgets::slab(width + 20, height + 24, purple, 56).at(0, 6));
    clip.add(fill(box({-inner / 2, -38, inner, 76}, 38), tint(purple, 0.8)));
    // The box starts at x = 0 instead of being centred, so that scaling its width leaves the left
    // edge in place. The floor of 0.02 keeps the width from ever being zero.
    clip.add(fill(box({0, -38, inner, 76}, 38), Color::rgb(0xFFC53D))).at(-inner / 2, 0).move(1, frames, [](double t) {
        return Pose{.scaleX = std::max(0.02, t)};
    });
    for (int k = 1; k <= jobSteps; ++k) {
        // The middle of quarter k: the first is at -268 + 536 * 0.5 / 4 = -201, the last at 201.
        const Point slot{-inner / 2 + inner * (k - 0.5) / jobSteps, 0};
        clip.add(fill(circle(slot, 30), white.withAlpha(0.35)));
        // The fourth icon appears on the bar's very last frame, so the end of its move is held to
        // the clip's length.
        clip.add(icon.fitted(64, 64).centred())
            .at(slot)
            .from(k * stretch)
            .move(k * stretch, std::min(frames, k * stretch + 5), moves::popIn());
        // The labels mark the frame on which each quarter is full: 76, 152, 228 and 304 for the
        // digging.
        if (labelled)
            clip.label(k * stretch, "stop");
    }
    return clip.pinBounds({-width / 2 - 10, -height / 2 - 6, width + 20, height + 24});
}

// Digging

constexpr int digFrames = 40;

Art hole(double size)
{
    return fill(ellipse({}, 96 * size, 34 * size), Color::rgb(0x6E4A33)) +
           fill(ellipse({0, 6 * size}, 80 * size, 24 * size), Color::rgb(0x4E3324));
}

// Twelve dots, 30 degrees apart, on an ellipse of 100 by 36, just outside the 96 by 34 of the hole
// that takes the marker's place.
Art marker(bool lit)
{
    Art art;
    for (int i = 0; i < 12; ++i) {
        const Point way = polar({}, 1, i * 30.0);
        art += fill(circle({100 * way.x, 36 * way.y}, 7), lit ? yellow : white.withAlpha(0.8));
    }
    art += fill(box({-4, -130, 8, 130}, 4), wood) + fill(polygon({{4, -130}, {60, -112}, {4, -94}}, 4), red);
    return art;
}

// Three states on one timeline: frame 1 shows the plain marker, frame 2 the lit one, pulsing, and
// frames 3 to 40 the digging itself.
Clip spot()
{
    Clip clip(digFrames);
    clip.add(marker(false)).onFrame(1);
    clip.add(waitingBeatOf(Clip::looping(marker(true), 24, moves::pulse(0.08)))).onFrame(2);
    // The hole opens, and its earth piles up beside it.
    clip.add(hole(1)).from(3).move(3, 30, [](double t) { return Pose{.scale = 0.15 + 0.85 * t}; });
    clip.add(fill(blob({{-60, 0}, {-30, -50}, {20, -62}, {60, 0}}), Color::rgb(0xB9825A)))
        .at(150, 10)
        .from(6)
        .move(6, 34, [](double t) { return Pose{.scaleX = 0.3 + 0.7 * t, .scaleY = 0.2 + 0.8 * t}; });
    // The spade goes in twice, and each time throws up earth.
    clip.add(spade().rotated(-15))
        .at(-10, 40)
        .during(3, 36)
        .key(3, {.y = -120, .alpha = 0})
        .key(6, {.y = -60})
        .key(10, {.y = 10}, Ease::QuadIn)
        .key(15, {.x = 40, .y = -90, .rotation = 25})
        .key(19, {.y = 10}, Ease::QuadIn)
        .key(24, {.x = 40, .y = -90, .rotation = 25})
        .key(34, {.x = 150, .y = -20, .rotation = 20});
    // The spade is at its lowest on frames 10 and 19, and the earth flies from the frame after.
    // These numbers, the spade's keys and the sound labels have to move together.
    for (const int thrust : {10, 19})
        clip.add(widgets::splash(Color::rgb(0x9C6B48), 90, 10)).at(60, -60).during(thrust + 1, thrust + 10);
    clip.label(10, "sound").label(19, "sound").label(digFrames, "stop");
    clip.add(widgets::sparkles(80)).at(0, -30).from(36);
    return clip;
}

/// The work lies in a container of the design's size, before the site, which the host fits to the screen.
Clip workArea(Clip clip)
{
    return clip.pinBounds({-frame.width / 2, -frame.height / 2, frame.width, frame.height});
}

// The two builders stand outside the outermost spots at -390 and 390, so that they do not cover
// the work.
Cartoon diggingSite()
{
    Cartoon site(buildingSite());
    site.play(worker(digger, {-575, ground}, 0.75).does(Act::Cheer, 40).does(Act::Clap));
    site.play(worker(builder, {585, ground}, 0.75).does(mirrored(wondering()), 60).does(Act::Cheer));
    return site;
}

Clip digging()
{
    Clip site;
    // The spots are named from o1 to o4, while the array counts from 0.
    for (int i = 0; i < jobSteps; ++i)
        site.add("o" + std::to_string(i + 1), spot()).at(spots[i], soilY);
    site.add("pg_bar", progressBar(76, spade().rotated(40), true)).at(0, barY);
    site.add("hand", widgets::tappingHand()).at(spots[0] + 30, soilY - 20);
    return workArea(site);
}

// Sawing

constexpr int logArrives = 20;
constexpr int cutFrames = 34;

// The whole log shows up to frame 34 and the halves take over on 35, starting from its resting
// place, so the change does not jump.
Clip logClip()
{
    // 20 + 1 + 34 = 55, the same as the stretch sawing() gives its bar, so one cut lasts as long
    // as one quarter. Changing either length calls for changing the bar's.
    const int last = logArrives + 1 + cutFrames;
    Clip clip(last);
    // Rolls in from the right onto the trestles, then falls apart in two halves once sawn.
    const Art whole = logArt();
    // A log of 260 moved by -130 ends at the middle, and its cut face would stick out 36 beyond.
    // Clipping at x = 0 trims that, so the two halves meet exactly.
    const Art left = logArt(260).at(-130, 0).clippedTo(box({-270, -80, 270, 160}));
    const Art right = logArt().clippedTo(box({0, -80, 270, 160}));
    clip.add(whole).during(1, logArrives + 14).key(1, {.x = 1100, .rotation = 0}).key(logArrives, {}, Ease::BackOut);
    clip.add(left)
        .from(logArrives + 15)
        .key(logArrives + 15, {})
        .key(last - 6, {.x = -60, .y = 40, .rotation = -14}, Ease::BounceOut);
    clip.add(right)
        .from(logArrives + 15)
        .key(logArrives + 15, {})
        .key(last - 6, {.x = 60, .y = 40, .rotation = 12}, Ease::BounceOut);
    for (int puff = 0; puff < 3; ++puff)
        clip.add(widgets::splash(wood, 70, 10))
            .at(-20 + puff * 20, 70)
            .during(logArrives + 2 + puff * 5, logArrives + 11 + puff * 5);
    clip.add(widgets::sparkles(90)).at(0, -40).from(last - 6);
    clip.label(logArrives, "wood").label(logArrives + 1, "cutting").label(last, "stop");
    return clip;
}

// The beams' tops are at y = 54. With the places given in sawing() that is 224, and the log's
// underside is at 230, so it rests on them without a gap.
Art trestles()
{
    Art art;
    for (const double x : {-170, 170})
        art += fill(polygon({{x - 60, 150}, {x - 12, 60}, {x + 12, 60}, {x + 60, 150}}, 8), shade(wood, 0.25)) +
               fill(box({x - 70, 54, 140, 24}, 8), shade(wood, 0.1));
    return widgets::groundShadow(620).at(0, 150) + art;
}

// Frame 1 has the saw waiting, frame 2 holds it tilted, and frame 3 saws. The clip stops on frame
// 1, and the touch area is there on the first two frames only.
Clip sawClip()
{
    const Art blade = saw();
    Clip sawing(12);
    // One full swing of 60 to either side in 12 frames. The sine is 0 at both ends, so the loop
    // closes without a jerk.
    sawing.add(blade).loop([](double t) { return Pose{.x = 60 * std::sin(2 * pi * t)}; });
    Clip clip(3);
    // Wider than the blade, so that a small finger finds it.
    clip.add(touchArea(box({-280, -110, 540, 200}, 40))).onFrame(1);
    clip.add(waitingBeatOf(Clip::floating(blade, 48))).onFrame(1);
    clip.add(blade.rotated(-8)).onFrame(2);
    clip.add(touchArea(box({-280, -110, 540, 200}, 40))).onFrame(2);
    clip.add(sawing).onFrame(3);
    return clip.stopAt(1);
}

Cartoon sawingSite()
{
    Cartoon site(buildingSite(true));
    site.play(worker(builder, {-590, ground}, 0.75).does(Act::Wave, 40).does(Act::Clap));
    site.play(worker(digger, {590, ground}, 0.75).does(Act::Cheer));
    return site;
}

// The hand leads from the saw's own place to the log, so its two points have to follow if either
// is moved. The trestles go in first, to lie behind the log.
Clip sawing()
{
    Clip site;
    site.add(trestles()).at(60, 170).deaf();
    site.add("target1", logClip()).at(60, 160);
    site.add("obj", sawClip()).at(-300, 440);
    // Made without labels, unlike the digging's bar; here it is the log that carries a "stop".
    site.add("pg_bar", progressBar(55, logArt(300), false)).at(0, barY);
    site.add("hand_mc", widgets::draggingHand({-300, 440}, {60, 150})).deaf();
    return workArea(site);
}

} // namespace

void writeDigging(Storybook& book)
{
    book.game("sc", diggingSite()).with("activity_mc", digging());
}

// The work goes in under the name "mc" here, but under "activity_mc" for the digging.
void writeSawing(Storybook& book)
{
    book.game("sc", sawingSite()).with("mc", sawing());
}

} // namespace studio::stories::house
