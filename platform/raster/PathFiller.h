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
    void prepare(int width, int height);
    void trace(const Path& path, const Matrix& matrix);
    void addCurve(Point from, Point control1, Point control2, Point to);
    void addEdge(Point from, Point to);
    void cutAndAddEdge(Point upper, Point lower, float winding);
    void addInnerEdge(Point upper, Point lower, float winding);
    template <class Brush>
    void sweep(const Canvas& canvas, Path::FillRule rule, const Brush& brush);

    int m_width = 0;
    int m_height = 0;
    int m_cellsPerRow = 0;
    int m_wordsPerRow = 0;
    /// How much more of each pixel is covered than of the one to its left. All zero between fills.
    std::vector<float> m_cells;
    /// A bit for each four cells, set where an edge has touched them.
    std::vector<std::uint64_t> m_touched;
};

} // namespace platform
