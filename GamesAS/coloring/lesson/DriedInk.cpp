#include "GamesAS/coloring/lesson/DriedInk.h"

#include "platform/display/Shape.h"
#include "platform/display/StrokeLayer.h"

#include <span>

namespace pipkinvale::coloring {
namespace {

/// How far a dried line may stray from the finger's, in the units of its surface: under a pixel at any zoom.
constexpr double tolerance = 0.4;
/// Bounds the search for the longest straight stretch.
constexpr std::size_t mostPointsSkipped = 64;

bool isStraight(std::span<const Point> stretch)
{
    return std::ranges::all_of(
        stretch, [&](Point point) { return distanceToSegment(point, stretch.front(), stretch.back()) <= tolerance; });
}

/// A slow finger leaves a point on every pixel, and few of them are needed.
Path thinned(std::span<const Point> points)
{
    Path path;
    path.moveTo(points.front());
    std::size_t kept = 0;
    for (std::size_t next = 2; next < points.size(); ++next) {
        if (next - kept > mostPointsSkipped || !isStraight(points.subspan(kept, next - kept + 1))) {
            kept = next - 1;
            path.lineTo(points[kept]);
        }
    }
    return path.lineTo(points.back());
}

NodePtr dried(const StrokeLayer& layer)
{
    std::vector<Figure> figures;
    for (const StrokeLayer::Line& line : layer.lines())
        figures.push_back({.path = thinned(line.points), .stroke = platform::Stroke{line.color, line.width}});
    const NodePtr shape = Shape::make(std::make_shared<ShapeData>(std::move(figures)));
    shape->setIgnoresPointer(true);
    return shape;
}

} // namespace

void dryInkOn(const ClipPtr& surface)
{
    for (const NodePtr& child : surface->children()) {
        if (const auto layer = std::dynamic_pointer_cast<StrokeLayer>(child)) {
            surface->addAt(dried(*layer), surface->indexOf(*layer));
            layer->removeFromParent();
        }
    }
}

} // namespace pipkinvale::coloring
