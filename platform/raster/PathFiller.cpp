/*
 * Fills paths with smooth edges by adding up signed areas. fill() sizes the buffers, then trace()
 * flattens the path into straight edges, and each edge writes into m_cells how the winding changes
 * from one pixel to the next, marking the quads it touched in m_touched. sweep() sums these
 * changes from left to right, turns the sums into coverage and lets a brush paint. Edges are
 * relative to the canvas's top left corner, while brushes get coordinates of the plane. Between
 * fills both buffers hold only zeros, which sweep() restores as it reads.
 */
#include "platform/raster/PathFiller.h"

#include "platform/raster/Quad.h"

#include <array>
#include <bit>
#include <utility>

namespace platform {
namespace {

/// How far, in pixels, the straight pieces may stray from a curve.
constexpr double flatness = 0.1;
// Bounds the work for huge curves, which may then stray further than the flatness.
constexpr double mostPiecesPerCurve = 200;
/// Stands in for a length of zero in a division.
constexpr float hair = 1e-4F;

using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));

/// Each of the four, added to all before it.
Floats runningSums(Floats values)
{
    // Two steps do for four values: {1, 2, 3, 4} becomes {1, 3, 5, 7}, and adding {0, 0, 1, 3}
    // gives {1, 3, 6, 10}.
    values += Floats{0, values[0], values[1], values[2]};
    return values + Floats{0, 0, values[0], values[1]};
}

Quad coverageOf(Floats windings, Path::FillRule rule)
{
    constexpr int full = opaque;
    const Ints amounts = __builtin_convertvector((windings < 0 ? -windings : windings) * float(full) + 0.5F, Ints);
    // A winding of 1 in either direction is full coverage, and more adds nothing.
    if (rule == Path::FillRule::NonZero)
        return Quad(amounts > full ? full : amounts);
    // Even-odd coverage rises and falls with a period of two windings: 1.25 folds back to 0.75,
    // and 2 to nothing.
    const Ints folded = amounts % (2 * full);
    return Quad(folded > full ? 2 * full - folded : folded);
}

/// Lays four colours over a row of which `available` pixels are left.
inline void blendSome(Pixel* row, int available, Quad colors)
{
    // Near the end of a row a whole quad would reach past the pixels that belong to it, so those
    // are blended one by one.
    if (available >= quadSize)
        return store(row, over(colors, loadQuad(row)));
    for (int i = 0; i < available; ++i)
        row[i] = over(colors[i], row[i]);
}

// A brush gives sweep() two things: colours for a quad whose pixels differ in coverage, and
// paint() for a run of equal coverage.
struct SolidBrush {
    Pixel color;

    Quad colorsFrom(int, int) const { return Quad{} + color; }
    void paint(Pixel* row, int, int, int count, unsigned coverage) const
    {
        blendRow(row, count, coverage == opaque ? color : faded(color, coverage));
    }
};

// Mixes ink and alpha into a table of colours once, so that a pixel costs only a position and a
// lookup.
class GradientBrush {
public:
    GradientBrush(const Gradient& gradient, const Matrix& matrix, const Ink& ink, unsigned alpha)
        : m_isRadial(gradient.kind == Gradient::Kind::Radial)
    {
        const Point along = gradient.to - gradient.from;
        // The inner matrix takes (0, 0) to the gradient's start and (1, 0) to its end, with a
        // second axis of equal length at a right angle. Its inverse thus gives a linear gradient's
        // offset as x, and a radial one's as the distance from the origin.
        m_toUnit = (matrix * Matrix{along.x, along.y, -along.y, along.x, gradient.from.x, gradient.from.y}).inverted();
        const auto& stops = gradient.stops;
        std::size_t next = 0;
        for (std::size_t i = 0; i < m_colors.size() && !stops.empty(); ++i) {
            const float offset = float(i) / lastColor;
            // Moves on to the first stop beyond the offset. It does not go back, so the stops must
            // be in ascending order.
            while (next < stops.size() && stops[next].offset <= offset)
                ++next;
            // Before the first stop and after the last, both ends are the same stop, the share is
            // 0 and its colour simply continues. Between stops at 0.2 and 0.6, an offset of 0.3
            // has a share of 0.25.
            const Gradient::Stop &from = stops[next > 0 ? next - 1 : 0], &to = stops[std::min(next, stops.size() - 1)];
            const float share = to.offset > from.offset ? (offset - from.offset) / (to.offset - from.offset) : 0;
            const auto weight = unsigned(share * opaque + 0.5F);
            m_colors[i] = faded(faded(toPixel(ink.applied(from.color)), opaque - weight) +
                                    faded(toPixel(ink.applied(to.color)), weight),
                                alpha);
        }
    }

    Quad colorsFrom(int x, int y) const { return Quad{at(x, y), at(x + 1, y), at(x + 2, y), at(x + 3, y)}; }

    void paint(Pixel* row, int x, int y, int count, unsigned coverage) const
    {
        // The offset of such a linear gradient does not depend on x, so one colour serves the
        // whole run.
        if (!m_isRadial && m_toUnit.a == 0)
            return SolidBrush{at(x, y)}.paint(row, x, y, count, coverage);
        for (int i = 0; i < count; i += quadSize)
            blendSome(row + i, count - i, faded(colorsFrom(x + i, y), Quad{} + coverage));
    }

private:
    static constexpr int lastColor = 255;

    Pixel at(int x, int y) const
    {
        // Samples at the pixel's centre.
        const Point unit = m_toUnit.map(Point{x + 0.5, y + 0.5});
        const double offset = m_isRadial ? std::sqrt(float(unit.x * unit.x + unit.y * unit.y)) : unit.x;
        // An offset of 0.5 picks colour 128. The comparison also sends an offset that is not a
        // number to the first colour, where the conversion to int would be undefined.
        return m_colors[offset > 0 ? int(std::min(offset, 1.0) * lastColor + 0.5) : 0];
    }

    bool m_isRadial;
    Matrix m_toUnit;
    std::array<Pixel, lastColor + 1> m_colors{};
};

} // namespace

void PathFiller::fill(const Canvas& canvas, const Path& path, const Matrix& matrix, const Paint& paint, const Ink& ink,
                      unsigned alpha)
{
    const PixelRect area = canvas.area();
    const Color* solid = std::get_if<Color>(&paint);
    // For a gradient this is only a probe with a default colour, so the early return depends on
    // ink and alpha, not on its stops.
    const Pixel color = faded(toPixel(ink.applied(solid ? *solid : Color{})), alpha);
    if (area.isEmpty() || color == 0)
        return;
    prepare(area.width(), area.height());
    // The cells count from the canvas's corner, hence the shift. The gradient below gets the plain
    // matrix, because sweep() hands brushes plane coordinates.
    trace(path, Matrix::translation({double(-area.left), double(-area.top)}) * matrix);
    // A mask ink ignores colours, so even a gradient is filled as a solid there.
    if (solid || ink.isMask)
        sweep(canvas, path.fillRule(), SolidBrush{color});
    else
        sweep(canvas, path.fillRule(), GradientBrush(std::get<Gradient>(paint), matrix, ink, alpha));
}

void PathFiller::prepare(int width, int height)
{
    m_width = width;
    m_height = height;
    // An edge on the right border touches cells beyond it.
    const int quadsPerRow = width / quadSize + 2;
    m_cellsPerRow = quadsPerRow * quadSize;
    m_wordsPerRow = (quadsPerRow + 63) / 64;
    // The buffers only grow, and new entries are zero. As sweep() clears what was touched, rows
    // may be laid out anew for another width without wiping anything.
    m_cells.resize(std::max(m_cells.size(), std::size_t(m_cellsPerRow) * height));
    m_touched.resize(std::max(m_touched.size(), std::size_t(m_wordsPerRow) * height));
}

void PathFiller::trace(const Path& path, const Matrix& matrix)
{
    const Point* next = path.points().data();
    Point start, pen;
    const auto lineTo = [&](Point point) { addEdge(std::exchange(pen, point), point); };
    for (Path::Verb verb : path.verbs()) {
        switch (verb) {
        case Path::Verb::Move:
            // A filled outline counts as closed, so one left open is joined to its start before
            // the next begins, and again after the last verb.
            lineTo(start);
            start = pen = matrix.map(*next++);
            break;
        case Path::Verb::Line:
            lineTo(matrix.map(*next++));
            break;
        case Path::Verb::Cubic: {
            const Point end = matrix.map(next[2]);
            addCurve(std::exchange(pen, end), matrix.map(next[0]), matrix.map(next[1]), end);
            next += 3;
            break;
        }
        case Path::Verb::Close:
            lineTo(start);
            break;
        }
    }
    lineTo(start);
}

void PathFiller::addCurve(Point from, Point control1, Point control2, Point to)
{
    const auto [left, right] = std::minmax({from.x, control1.x, control2.x, to.x});
    const auto [top, bottom] = std::minmax({from.y, control1.y, control2.y, to.y});
    // A curve stays within the bounds of its four points. Wholly beyond one side, it has the same
    // effect as its chord: to the left only the net rise counts, elsewhere nothing does.
    if (right <= 0 || left >= m_width || bottom <= 0 || top >= m_height)
        return addEdge(from, to);

    const Point bend1 = from - control1 * 2 + control2, bend2 = control1 - control2 * 2 + to;
    const double bend =
        std::sqrt(std::max(bend1.x * bend1.x + bend1.y * bend1.y, bend2.x * bend2.x + bend2.y * bend2.y));
    // The error of a piece shrinks with the square of their number. A bend of 12 gives 1 +
    // int(sqrt(90)) = 10 pieces, which stray by at most 0.75 * 12 / 100 = 0.09 pixels.
    const int pieces = 1 + int(std::min(mostPiecesPerCurve, std::sqrt(bend * (0.75 / flatness))));
    // The curve as a polynomial in t, evaluated below from the innermost bracket outwards.
    const Point linear = (control1 - from) * 3, square = bend1 * 3, cubic = bend2 - bend1;
    const double step = 1.0 / pieces;
    Point pen = from;
    for (int i = 1; i < pieces; ++i) {
        const double t = i * step;
        const Point point = from + (linear + (square + cubic * t) * t) * t;
        addEdge(std::exchange(pen, point), point);
    }
    // Ends on the exact point, not a computed one, so that the next segment joins without a gap.
    addEdge(pen, to);
}

void PathFiller::addEdge(Point from, Point to)
{
    const bool runsDown = from.y < to.y;
    const Point upper = runsDown ? from : to, lower = runsDown ? to : from;
    // A level edge changes no winding. Written as a negation, the test also drops heights that are
    // not numbers.
    if (!(upper.y < lower.y && upper.y < m_height && lower.y > 0))
        return;
    const float winding = runsDown ? 1 : -1;
    if (upper.y >= 0 && lower.y <= m_height && from.x >= 0 && to.x >= 0 && from.x <= m_width && to.x <= m_width)
        addInnerEdge(upper, lower, winding);
    else
        cutAndAddEdge(upper, lower, winding);
}

/// What lies to the left of the canvas covers its rows as if it ran along the border; the rest outside covers nothing.
void PathFiller::cutAndAddEdge(Point upper, Point lower, float winding)
{
    const double slope = (lower.x - upper.x) / (lower.y - upper.y), width = m_width;
    if (!std::isfinite(slope + upper.y) || std::min(upper.x, lower.x) >= width)
        return;
    const double top = std::max(upper.y, 0.0), bottom = std::min(lower.y, double(m_height));
    // The height at which the edge crosses x, kept within the visible rows. An upright edge has no
    // crossing, and its whole length falls to the last piece below.
    const auto rowAt = [&](double x) {
        return slope == 0 ? top : std::clamp(upper.y + (x - upper.x) / slope, top, bottom);
    };
    const auto pointAt = [&](double y) { return Point{std::clamp(upper.x + (y - upper.y) * slope, 0.0, width), y}; };
    // On a canvas 100 wide and high, the edge from (-50, 0) to (50, 100) crosses the left border
    // at height 50. The upper half then runs down the border at x 0, and the lower half is added
    // as it is.
    const auto [enters, leaves] = std::minmax({rowAt(0), rowAt(width)});
    for (auto [from, to] : {std::pair{top, enters}, {enters, leaves}, {leaves, bottom}})
        if (from < to)
            addInnerEdge(pointAt(from), pointAt(to), winding);
}

void PathFiller::addInnerEdge(Point upper, Point lower, float winding)
{
    const auto startX = float(upper.x), top = float(upper.y), bottom = float(lower.y), width = float(m_width);
    if (top >= bottom)
        return;
    const float slope = (float(lower.x) - startX) / std::max(bottom - top, hair);
    const float heightPerPixel = winding / std::max(std::abs(slope), hair);
    float x = startX, y = top;
    for (int row = int(top); y < bottom; ++row) {
        const float nextY = std::min(float(row + 1), bottom);
        // Reckoned from the start of the edge, so that rounding errors do not pile up from row to
        // row, and clamped so that the cell index stays within the row.
        const float nextX = std::min(std::max(startX + (nextY - top) * slope, 0.F), width);
        const float right = std::max(x, nextX);
        float left = std::min(x, nextX), height = (nextY - y) * winding;
        float* const cells = &m_cells[std::size_t(row) * m_cellsPerRow];
        std::uint64_t* const touched = &m_touched[std::size_t(row) * m_wordsPerRow];
        const auto touch = [touched](unsigned cell) {
            touched[cell / quadSize / 64] |= std::uint64_t{1} << cell / quadSize % 64;
        };

        // In each pixel the edge covers what lies to its right; the remainder of its height goes to the next pixel.
        int cell = int(left);
        float carried = 0;
        // Each pixel crossed but for the last two gets the triangle under the edge, and the rest
        // of that height is carried on.
        for (; right > float(cell + 2); left = float(++cell)) {
            const float run = float(cell + 1) - left, part = run * heightPerPixel;
            cells[cell] += carried + part * run / 2;
            carried = part - part * run / 2;
            height -= part;
            touch(cell);
        }
        // The last two pixels go without a branch, since most edges cross one or two and no processor can guess which.
        const float border = std::min(right, float(cell + 1));
        const float second = (right - border) * heightPerPixel, first = height - second;
        // The share of each height that only the following pixel gets. An edge from (1, 0) to (3,
        // 1) adds 0.25, 0.5 and 0.25 to cells 1 to 3, which sum to coverages of 0.25, 0.75 and 1.
        const float pastFirst = first * ((left + border) / 2 - float(cell)), pastSecond = second * (right - border) / 2;
        cells[cell] += carried + first - pastFirst;
        cells[cell + 1] += pastFirst + second - pastSecond;
        cells[cell + 2] += pastSecond;
        touch(cell);
        // Three cells in a row span at most two quads, so marking the first and the last is
        // enough.
        touch(cell + 2);
        x = nextX;
        y = nextY;
    }
}

/// Paints each row from one touched quad to the next, and leaves the cells clean.
template <class Brush>
void PathFiller::sweep(const Canvas& canvas, Path::FillRule rule, const Brush& brush)
{
    const PixelRect area = canvas.area();
    const int width = m_width, words = m_wordsPerRow;
    for (int row = 0, y = area.top; y < area.bottom; ++row, ++y) {
        Pixel* const pixels = canvas.at(area.left, y);
        float* const cells = &m_cells[std::size_t(row) * m_cellsPerRow];
        std::uint64_t* const touched = &m_touched[std::size_t(row) * words];
        float winding = 0;
        unsigned coverage = 0;
        int done = 0;
        const auto paintUpTo = [&](int x) {
            if (coverage != 0 && x > done)
                brush.paint(pixels + done, area.left + done, y, x - done, coverage);
        };
        for (int word = 0; word < words; ++word) {
            // Clearing the lowest set bit each time visits the quads from left to right, as the
            // running sum requires.
            for (std::uint64_t bits = std::exchange(touched[word], 0); bits != 0; bits &= bits - 1) {
                const int x = (word * 64 + std::countr_zero(bits)) * quadSize;
                Floats changes;
                std::memcpy(&changes, cells + x, sizeof changes);
                std::memset(cells + x, 0, sizeof changes);
                // Cells beyond the right border are cleared like the others, but not painted.
                if (x >= width)
                    continue;
                // No edge touches the quads in between, so the coverage at the end of the last one
                // holds for all of them.
                paintUpTo(x);
                const Floats windings = runningSums(changes) + winding;
                const Quad coverages = coverageOf(windings, rule);
                blendSome(pixels + x, width - x, faded(brush.colorsFrom(area.left + x, y), coverages));
                winding = windings[quadSize - 1];
                coverage = coverages[quadSize - 1];
                done = x + quadSize;
            }
        }
        // A shape that reaches past the right border still has coverage here, and fills the rest
        // of the row.
        paintUpTo(width);
    }
}

} // namespace platform
