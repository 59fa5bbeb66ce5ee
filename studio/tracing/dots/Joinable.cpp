#include "studio/tracing/dots/Joinable.h"

#include "studio/kit/art/Arrange.h"
#include "studio/kit/art/Looks.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"

#include <algorithm>

namespace studio::dots {
namespace {

using namespace palette;

constexpr double dotRadius = 36;
constexpr double fingerRadius = 66;
constexpr double lineWidth = 15;
constexpr int segmentFrames = 10;

Art numberedDot(int number)
{
    const Color color = shade(nth(number - 1), 0.14);
    return fill(circle({0, 3}, dotRadius + 3), ink.withAlpha(0.2)) + fill(circle({}, dotRadius + 3), white) +
           fill(circle({}, dotRadius - 3), color) +
           lettering(std::to_string(number), number < 10 ? 56 : 44, white).centred();
}

/// The area for the finger keeps within the margin, so that it takes no height from the picture.
Art touchableDot(int number, Point place, const Rect& picture)
{
    const double inset = fingerRadius - dotMargin;
    const double y = std::clamp(place.y, picture.y + inset, picture.bottom() - inset);
    return touchArea(circle({0, y - place.y}, fingerRadius)) + numberedDot(number);
}

Art dottedLine(const Path& line)
{
    return fill(beadsAlong(line, 20, 4.5), ink.withAlpha(0.55));
}

Clip growingLine(const Path& stretch, Color color)
{
    const int steps = int(lengthOf(stretch) / 8);
    std::vector<Point> points;
    Clip segment(segmentFrames);
    for (int frame = 1; frame <= segmentFrames; ++frame) {
        // The picture may come alive before the last frame, so the line is whole a little earlier.
        const double drawn = std::min(1.0, frame / (segmentFrames - 3.0));
        while (double(points.size()) <= steps * drawn)
            points.push_back(pointAlong(stretch, double(points.size()) / steps));
        segment.add(stroke(polyline(points), color, lineWidth)).onFrame(frame);
    }
    return segment;
}

/// It changes only from top to bottom, which costs next to nothing to paint; a round glow took several frames.
Art haze()
{
    const auto mist = [](float offset, double alpha) {
        return platform::Gradient::Stop{offset, white.withAlpha(alpha)};
    };
    return fill(box(wholeScreen), platform::Gradient{platform::Gradient::Kind::Linear,
                                                     {0, wholeScreen.y},
                                                     {0, wholeScreen.bottom()},
                                                     {mist(0, 0.1), mist(0.25, 0.42), mist(0.7, 0.42), mist(1, 0.1)}});
}

} // namespace

Clip joinable(const Art& art, const DottedContour& contour, const Clip& done, Color lineColor, const Art& beneath)
{
    const int count = int(contour.dots.size());
    Clip picture;
    if (!beneath.isEmpty())
        picture.add(beneath).deaf();

    // The given segment shows for just as long as the child is joining, so it carries the pale art too. The
    // child's line lies beneath, and has to show through.
    Clip given(3);
    given.add(seeThrough(art.tinted(white, 0.36), 0.68) + dottedLine(contour.contour) +
              stroke(contour.stretches.back(), lineColor, lineWidth));
    picture.add("tar" + std::to_string(count), given).deaf();
    for (int number = 1; number < count; ++number)
        picture.add("tar" + std::to_string(number), growingLine(contour.stretches[std::size_t(number - 1)], lineColor))
            .stopped()
            .hidden()
            .deaf();

    // A pulsing dot must not cover the one before it.
    Clip dots;
    for (int number = count; number >= 1; --number) {
        const Point place = contour.dots[std::size_t(number - 1)];
        dots.add("btn" + std::to_string(number), touchableDot(number, place, art.bounds())).at(place).solid();
    }
    picture.add("og", dots);
    picture.add("done", done).stopped().hidden().deaf();
    return picture;
}

Art halfJoined(const Art& art, Color lineColor)
{
    const Art subject = art.fitted(440, 400).centred();
    const DottedContour contour = dotsAlong(subject, 5, 190);
    Art cover = subject.tinted(white, 0.12) + dottedLine(contour.contour);
    for (std::size_t stretch = 0; stretch < 2; ++stretch)
        cover += stroke(contour.stretches.at(stretch), lineColor, lineWidth);
    for (int number = 0; Point place : contour.dots)
        cover += numberedDot(++number).scaled(1.15).at(place);
    return cover;
}

Clip hazyPlace(const Clip& place)
{
    // What drifts or roams in the place keeps the beat of the hand that shows the way, so that a picture waiting for
    // its first dot is painted only on that beat.
    Clip onBeat = place;
    Clip clip = screenClip(onBeat.onBeat(gameBeat.frames));
    clip.add(haze());
    return clip;
}

} // namespace studio::dots
