/*
 * Builds wallpaper patterns as plain paths over the whole frame, leaving the colour to the caller,
 * and a simple backdrop clip that fills one in translucent white over a wash. wallpaper() chooses
 * the builder; motifs in rows share staggered().
 */
#include "studio/kit/scenery/Patterns.h"

#include "studio/kit/scenery/Scene.h"
#include "studio/kit/widgets/Widgets.h"

namespace studio::scenery {
namespace {

/// Repeats a motif in rows, every other one shifted by half a step.
Path staggered(const Path& motif, double stepX, double stepY)
{
    Path all;
    // Motifs are centred on their rows, so rows and columns run on to the far edges. Steps of 108
    // on a height of 1080 give 11 rows, the last centred on the bottom edge.
    for (int row = 0; row * stepY < frame.height + stepY / 2; ++row)
        for (double x = row % 2 * stepX / 2; x <= frame.width; x += stepX)
            all.append(motif.transformed(Matrix::translation({x, row * stepY})));
    return all;
}

Path bubbles()
{
    platform::Random random(5);
    Path all;
    for (int i = 0; i < 56; ++i) {
        // The fixed seed repeats the same bubbles on every call. Each has its own 56th of the
        // width, and squaring the random number favours small ones.
        const Point centre{(i + random.unit()) * frame.width / 56,
                           std::fmod(i * 0.382 + random.real(0, 0.1), 1.0) * frame.height};
        all.append(circle(centre, 10 + 50 * std::pow(random.unit(), 2)));
    }
    return all;
}

Path waves()
{
    constexpr double length = 320;
    Path all;
    for (double y = 20; y < frame.height; y += 150) {
        all.moveTo({0, y});
        for (double x = 0; x < frame.width; x += length)
            all.cubicTo({x + length * 0.4, y - 70}, {x + length * 0.6, y + 70}, {x + length, y});
        all.lineTo({frame.width, y + 56});
        // Traces the upper edge backwards, 56 lower, to close the band. The frame's width must be
        // a multiple of `length` for both edges to meet, as 2560 is.
        for (double x = frame.width; x > 0; x -= length)
            all.cubicTo({x - length * 0.4, y + 126}, {x - length * 0.6, y - 14}, {x - length, y + 56});
        all.close();
    }
    return all;
}

Path rays()
{
    Path all;
    // Wedges of 10 degrees every 20 leave equal gaps, and 1500 reaches beyond the corners of the
    // frame.
    for (double angle = 0; angle < 360; angle += 20)
        all.append(
            polygon({frame.centre(), polar(frame.centre(), 1500, angle - 5), polar(frame.centre(), 1500, angle + 5)}));
    return all;
}

} // namespace

Path wallpaper(Pattern pattern)
{
    switch (pattern) {
    case Pattern::Bubbles:
        return bubbles();
    case Pattern::Dots:
        return staggered(circle({}, 17), 160, 108);
    case Pattern::Stripes:
        // A row step of three frame heights leaves just one row, so the full-height bars aren't
        // repeated with a shift.
        return staggered(box({-32, 0, 64, frame.height}), 128, 3 * frame.height);
    case Pattern::Stars:
        return staggered(star({}, 32, 17, 5, 4), 256, 154);
    case Pattern::Hearts:
        return staggered(heart({}, 52), 256, 154);
    case Pattern::Waves:
        return waves();
    case Pattern::Rays:
        return rays();
    }
    return {};
}

Clip backdrop(Color color, Pattern pattern)
{
    Scene scene(0);
    scene.wash(tint(color, 0.52), tint(color, 0.78));
    scene.paint(fill(wallpaper(pattern), palette::white.withAlpha(0.26)));
    scene.animate(widgets::sparkle(palette::white), 640, 250, moves::twinkle(2));
    scene.animate(widgets::sparkle(palette::white), 1930, 880, moves::twinkle(2, 0.5));
    return scene.finish();
}

} // namespace studio::scenery
