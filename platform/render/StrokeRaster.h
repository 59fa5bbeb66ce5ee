#pragma once

#include "platform/display/StrokeLayer.h"
#include "platform/raster/Canvas.h"
#include "platform/raster/Ink.h"

#include <map>

namespace platform {

/// How far the lines of a stroke layer had got at some moment.
struct StrokeProgress {
    std::size_t line = 0;
    /// How many points of that line there were.
    std::size_t points = 0;

    static StrokeProgress of(const StrokeLayer& layer);

    /// Calls `visit(lineIndex, from, to)` with each piece that has been added since. A line's first piece is a dot.
    template <class Visit>
    void forEachNewPiece(const StrokeLayer& layer, Visit visit) const
    {
        for (std::size_t i = line; i < layer.lines().size(); ++i) {
            const std::vector<Point>& path = layer.lines()[i].points;
            for (std::size_t point = i == line ? points : 0; point < path.size(); ++point)
                visit(i, path[point > 0 ? point - 1 : 0], path[point]);
        }
    }
};

/// The pixels of a stroke layer under one transform. They are kept in tiles, each made when it is first drawn and
/// afterwards only added to, so that a full page costs a frame no more than an empty one.
class StrokeRaster {
public:
    StrokeRaster(const Matrix& matrix, const Ink& ink) : m_matrix(matrix), m_ink(ink) {}

    /// Brings the tiles within `area` up to date with the layer, so that `drawOn` can draw them on any thread.
    void catchUpWithin(const PixelRect& area, const StrokeLayer& layer);
    /// Draws the tiles, as they were last caught up.
    void drawOn(const Canvas& canvas, unsigned alpha) const;
    void forgetOutside(const PixelRect& area);

    /// Half the width in pixels of a line. Under a transform that stretches, that is the mean over all directions.
    static double radiusOf(const StrokeLayer::Line& line, const Matrix& matrix);
    /// The pixels that a piece of a line may touch.
    static PixelRect reachOf(Point from, Point to, double radius);

private:
    struct Tile {
        PixelRect area;
        StrokeProgress progress;
        /// Empty until a line touches the tile.
        std::vector<Pixel> pixels;
        /// How much of each pixel the line `coveringLine` covers, so that its pieces join without doubling.
        std::vector<std::uint8_t> coverage;
        std::size_t coveringLine = 0;
    };

    template <class Visit>
    static void forEachTileWithin(const PixelRect& area, Visit visit);
    void catchUp(Tile& tile, const StrokeLayer& layer) const;
    static void drawPiece(Tile& tile, Point from, Point to, double radius, Color color);

    Matrix m_matrix;
    Ink m_ink;
    std::map<std::pair<int, int>, Tile> m_tiles;
};

} // namespace platform
