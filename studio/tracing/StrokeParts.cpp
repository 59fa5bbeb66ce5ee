#include "studio/tracing/StrokeParts.h"

#include "studio/kit/widgets/Widgets.h"

#include <algorithm>

namespace studio::tracing {
namespace {

using namespace palette;

constexpr double revealStep = 14;
constexpr double handStep = 19;

/// Both ends and the points between them, evenly and `step` apart at most.
std::vector<Point> pointsAlong(const Path& line, double step)
{
    const int count = int(std::ceil(lengthOf(line) / step));
    std::vector<Point> points;
    for (int i = 0; i <= count; ++i)
        points.push_back(pointAlong(line, double(i) / count));
    return points;
}

double headingAt(const std::vector<Point>& points, std::size_t index)
{
    const Point way = points[std::min(index + 1, points.size() - 1)] - points[index > 0 ? index - 1 : 0];
    return platform::toDegrees(std::atan2(way.y, way.x));
}

/// Points to the right.
Path arrowhead(double size)
{
    return polyline({{-size / 2, -size}, {size / 2, 0}, {-size / 2, size}});
}

} // namespace

std::vector<Point> controlPoints(const Path& line)
{
    std::vector<Point> points = pointsAlong(line, pieceLength);
    const Point before = points[0] * 2 - points[1], after = points.back() * 2 - points[points.size() - 2];
    points.insert(points.begin(), before);
    points.push_back(after);
    return points;
}

Art groove(const Glyph& glyph)
{
    const Path line = lineOf(glyph);
    return stroke(line, tint(shade(purple, 0.4), 0.2), grooveWidth) + stroke(line, tint(purple, 0.8), penWidth - 2);
}

Art guideLine(const PenStroke& penStroke)
{
    constexpr std::size_t marksPerArrow = 5;
    const Color color = shade(purple, 0.45);
    const std::vector<Point> points = pointsAlong(penStroke.line, 38);
    Art art;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Art mark = i % marksPerArrow == 4 ? stroke(arrowhead(17), color, 10) : fill(circle({}, 7), color);
        art += mark.rotated(headingAt(points, i)).at(points[i]);
    }
    return art;
}

Clip reveal(const Glyph& glyph, std::size_t index)
{
    const std::vector<Point> points = pointsAlong(glyph[index].line, revealStep);
    Clip clip(int(points.size()));
    // A stroke that runs on is left a piece before its end, so the next one reveals that piece.
    if (index > 0 && glyph[index - 1].runsOn) {
        const std::vector<Point> before = pointsAlong(glyph[index - 1].line, revealStep);
        const int tail = int(1.5 * pieceLength / revealStep) + 1;
        clip.add(stroke(polyline({before.end() - tail, before.end()}), ink, penWidth)).from(2);
    }
    // In stretches that stay once they are whole: the entire line on every frame would make the clip slow to load.
    constexpr int stepsPerStretch = 12;
    for (int frame = 2; frame <= clip.frames(); ++frame) {
        const int first = (frame - 2) / stepsPerStretch * stepsPerStretch;
        const bool isWhole = frame - 1 == first + stepsPerStretch;
        clip.add(stroke(polyline({points.begin() + first, points.begin() + frame}), ink, penWidth))
            .during(frame, isWhole ? clip.frames() : frame);
    }
    return clip;
}

Clip arrows(const PenStroke& penStroke)
{
    constexpr int arriving = 10, leaving = 12;
    constexpr std::size_t firstArrow = 7, stepsPerArrow = 5;
    const std::vector<Point> points = pointsAlong(penStroke.line, handStep);
    const int atEnd = arriving + int(points.size()), lastShown = atEnd + leaving;

    // The hand keeps the beat of what waits with it, so the clip lasts whole beats.
    Clip clip((lastShown + gameBeat.frames) / gameBeat.frames * gameBeat.frames);
    const Piece arrow = stroke(arrowhead(22), white, 28) + stroke(arrowhead(22), orange, 17);
    for (std::size_t i = firstArrow; i + 3 < points.size(); i += stepsPerArrow) {
        const int passed = arriving + int(i);
        clip.add(arrow)
            .during(passed, lastShown)
            .at(points[i])
            .rotated(headingAt(points, i))
            .move(passed, passed + 5, moves::popIn())
            .move(lastShown - 5, lastShown, moves::fadeOut());
    }
    Placement& hand = clip.add(widgets::hand().scaled(0.8)).during(1, lastShown);
    hand.key(1, {.x = points[0].x + 40, .y = points[0].y + 50, .alpha = 0});
    for (std::size_t i = 0; i < points.size(); ++i)
        hand.key(arriving + int(i), {.x = points[i].x, .y = points[i].y});
    hand.move(lastShown - 6, lastShown, moves::fadeOut());
    return clip.onBeat(gameBeat.frames);
}

} // namespace studio::tracing
