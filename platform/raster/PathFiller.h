#pragma once

#include "platform/clip/Symbol.h"
#include "platform/raster/Canvas.h"
#include "platform/raster/Ink.h"

namespace platform {

/// Fills paths with smooth edges, by the exact area that they cover of each pixel. Whatever turns or squashes is
/// filled anew on every frame, so this is the renderer's inner loop. One filler reuses its memory from path to path.
class PathFiller {
public:
    void fill(const Canvas& canvas, const Path& path, const Matrix& matrix, const Paint& paint, const Ink& ink,
              unsigned alpha);

private:
    /// A straight piece of the outline, from its upper end, measured from the canvas's top-left corner.
    struct Edge {
        float x;
        float top;
        float bottom;
        float slope;
        /// 1 where the outline runs down, -1 where it runs up.
        float winding;
        /// The next edge that starts in the same row, or -1.
        int next;
    };

    void trace(const Path& path, const Matrix& matrix);
    void addCurve(Point from, Point control1, Point control2, Point to);
    void addEdge(Point from, Point to);
    void crossRow(float fromX, float toX, float height);
    void addToCell(int x, float height, float middle);
    template <class PaintSpan>
    void sweep(Path::FillRule rule, PaintSpan paintSpan);
    template <class PaintSpan>
    void sweepRow(int y, Path::FillRule rule, PaintSpan& paintSpan);

    int m_width = 0;
    int m_height = 0;
    std::vector<Edge> m_edges;
    std::vector<int> m_firstEdgeOfRow;
    std::vector<Edge> m_crossing;
    /// For one row: how much more of each pixel is covered than of the one before, and a bit for each that differs.
    std::vector<float> m_cells;
    std::vector<std::uint64_t> m_touched;
    std::vector<Pixel> m_shades;
};

} // namespace platform
