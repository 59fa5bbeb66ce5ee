/*
 * Strokes are rasterised into square tiles that are kept between frames. catchUpWithin makes the
 * tiles that an area touches and paints into each just the pieces added since that tile's own
 * progress; drawOn then blends the tiles and changes none of them. Within a tile, a coverage
 * buffer for the line in progress lets overlapping pieces of that line join without darkening. A
 * tile dropped by forgetOutside loses its progress, so it is painted again from the first line
 * when next wanted.
 */
#include "platform/render/StrokeRaster.h"

#include <utility>

namespace platform {
namespace {

// Must stay a power of two, because forEachTileWithin rounds with the mask -tileSide.
constexpr int tileSide = 128;

/// The part of a row that lies within some distance of a piece of a line.
class Capsule {
public:
    Capsule(Point from, Point to, double radius) : m_from(from), m_to(to), m_radius(radius)
    {
        const Point along = to - from;
        const double length = std::sqrt(along.x * along.x + along.y * along.y);
        if (along.y != 0) {
            // The perpendicular, scaled to the radius: along (3, 4) with radius 10 gives (8, -6).
            // A horizontal piece or a dot keeps a zero side, and its end circles alone bound each
            // row.
            m_side = Point{along.y, -along.x} * (radius / length);
            m_slope = along.x / along.y;
        }
    }

    /// The first pixel whose centre is inside and the first after that, both within `left` to `right`.
    std::pair<int, int> across(int row, double left, double right) const
    {
        const double y = row + 0.5;
        // The range starts out crossed, so a row that misses the shape comes back empty.
        double low = right, high = left;
        for (Point end : {m_from, m_to}) {
            // The core of a line thinner than a pixel has a negative radius, whose square would
            // pass for a real circle, so the sign is tested too.
            if (const double square = m_radius * m_radius - (y - end.y) * (y - end.y); square > 0 && m_radius > 0) {
                low = std::min(low, end.x - std::sqrt(square));
                high = std::max(high, end.x + std::sqrt(square));
            }
        }
        for (Point side : {m_side, -m_side}) {
            if ((y < m_from.y + side.y) != (y < m_to.y + side.y) && m_radius > 0) {
                const double x = m_from.x + side.x + (y - m_from.y - side.y) * m_slope;
                low = std::min(low, x);
                high = std::max(high, x);
            }
        }
        // A pixel counts when its centre is inside: 3.2 to 6.7 gives 3 and 7, so pixels 3 to 6.
        return {int(std::max(low, left) + 0.5), int(std::min(high, right) + 0.5)};
    }

private:
    Point m_from;
    Point m_to;
    double m_radius;
    Point m_side;
    double m_slope = 0;
};

/// Turns a pixel that a line has covered `before` into one that it covers `now`.
Pixel deepened(Pixel pixel, Color color, unsigned before, unsigned now)
{
    // Needs `now` above `before`, and `before` below opaque. With half alpha, going from half to
    // full coverage gives 0.25 / 0.75, a third; the 0.75 of background left becomes 0.5, just as
    // if painted once.
    const unsigned share = (now - before) * color.alpha * opaque / (opaque * opaque - before * color.alpha);
    return over(faded(0xFF000000 | color.toRgb(), share), pixel);
}

} // namespace

StrokeProgress StrokeProgress::of(const StrokeLayer& layer)
{
    const auto& lines = layer.lines();
    return lines.empty() ? StrokeProgress{} : StrokeProgress{lines.size() - 1, lines.back().points.size()};
}

double StrokeRaster::radiusOf(const StrokeLayer::Line& line, const Matrix& matrix)
{
    return line.width / 2 * std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
}

PixelRect StrokeRaster::reachOf(Point from, Point to, double radius)
{
    return PixelRect::around(Rect::between(from, to).grown(radius + 1));
}

template <class Visit>
void StrokeRaster::forEachTileWithin(const PixelRect& area, Visit visit)
{
    // The mask rounds down for negative positions too: -5 becomes -128, where a division would
    // give 0.
    for (int top = area.top & -tileSide; top < area.bottom; top += tileSide)
        for (int left = area.left & -tileSide; left < area.right; left += tileSide)
            visit(std::pair{left, top});
}

// This and forgetOutside alter the map, so neither may run while another thread is in drawOn.
void StrokeRaster::catchUpWithin(const PixelRect& area, const StrokeLayer& layer)
{
    forEachTileWithin(area, [&](std::pair<int, int> corner) {
        Tile& tile = m_tiles[corner];
        tile.area = {corner.first, corner.second, corner.first + tileSide, corner.second + tileSide};
        catchUp(tile, layer);
    });
}

void StrokeRaster::drawOn(const Canvas& canvas, unsigned alpha) const
{
    forEachTileWithin(canvas.area(), [&](std::pair<int, int> corner) {
        // Blending reads the pixels above and writes only those below.
        if (const auto found = m_tiles.find(corner); found != m_tiles.end() && !found->second.pixels.empty())
            canvas.blend({const_cast<Pixel*>(found->second.pixels.data()), tileSide, found->second.area}, alpha);
    });
}

void StrokeRaster::forgetOutside(const PixelRect& area)
{
    std::erase_if(m_tiles, [&area](const auto& entry) { return !entry.second.area.intersects(area); });
}

void StrokeRaster::catchUp(Tile& tile, const StrokeLayer& layer) const
{
    const Matrix toTile = Matrix::translation({double(-tile.area.left), double(-tile.area.top)}) * m_matrix;
    tile.progress.forEachNewPiece(layer, [&](std::size_t index, Point from, Point to) {
        const StrokeLayer::Line& line = layer.lines()[index];
        const double radius = radiusOf(line, toTile);
        from = toTile.map(from);
        to = toTile.map(to);
        if (!(std::max(from.x, to.x) + radius > -1 && std::min(from.x, to.x) - radius < tileSide + 1 &&
              std::max(from.y, to.y) + radius > -1 && std::min(from.y, to.y) - radius < tileSide + 1))
            return;
        // A new line starts with no coverage, so it blends over earlier lines. The pixels already
        // painted stay, since resize changes nothing after the first time.
        if (tile.pixels.empty() || tile.coveringLine != index) {
            tile.pixels.resize(tileSide * tileSide);
            tile.coverage.assign(tileSide * tileSide, 0);
            tile.coveringLine = index;
        }
        drawPiece(tile, from, to, radius, m_ink.applied(line.color));
    });
    // Set even when no piece came near, so that those pieces are not tested again.
    tile.progress = StrokeProgress::of(layer);
}

void StrokeRaster::drawPiece(Tile& tile, Point from, Point to, double radius, Color color)
{
    const PixelRect reach = reachOf(from, to, radius).intersected({0, 0, tileSide, tileSide});
    // Coverage falls from full to none across one pixel: with radius 3, centres within 2.5 are
    // full and those beyond 3.5 untouched.
    const Capsule rim(from, to, radius + 0.5), core(from, to, radius - 0.5);
    const Point along = to - from;
    const double perLength = along == Point{} ? 0 : 1 / (along.x * along.x + along.y * along.y);
    for (int y = reach.top; y < reach.bottom; ++y) {
        Pixel* const pixels = &tile.pixels[y * tileSide];
        std::uint8_t* const coverage = &tile.coverage[y * tileSide];
        const auto shade = [&](int first, int end) {
            for (int x = first; x < end; ++x) {
                if (coverage[x] == opaque)
                    continue;
                const Point offset = Point{x + 0.5, y + 0.5} - from;
                const Point gap =
                    offset - along * std::clamp((offset.x * along.x + offset.y * along.y) * perLength, 0.0, 1.0);
                const double inside = radius + 0.5 - std::sqrt(gap.x * gap.x + gap.y * gap.y);
                const unsigned now = inside > 0 ? unsigned(std::min(inside, 1.0) * opaque + 0.5) : 0;
                // Coverage only rises, to the greatest that any piece of the line gives.
                if (now > coverage[x])
                    pixels[x] = deepened(pixels[x], color, std::exchange(coverage[x], now), now);
            }
        };
        const auto [left, right] = rim.across(y, 0, tileSide);
        const auto [coreLeft, coreRight] = core.across(y, left, right);
        // Overwriting a row is right only for an opaque colour. Any other depends on what lies
        // below and on the coverage so far, so it takes the slow path.
        if (color.alpha != opaque || coreLeft >= coreRight) {
            shade(left, right);
            continue;
        }
        shade(left, coreLeft);
        setRow(pixels + coreLeft, coreRight - coreLeft, toPixel(color));
        std::fill(coverage + coreLeft, coverage + coreRight, opaque);
        shade(coreRight, right);
    }
}

} // namespace platform
