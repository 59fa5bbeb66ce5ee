#include "platform/raster/PathFiller.h"

#include <array>
#include <bit>
#include <utility>

namespace platform {
namespace {

/// How far, in pixels, the straight pieces may stray from a curve.
constexpr double flatness = 0.1;
constexpr double mostPiecesPerCurve = 200;

unsigned coverageOf(float winding, Path::FillRule rule)
{
    const auto amount = unsigned(std::abs(winding) * opaque + 0.5F);
    if (rule == Path::FillRule::NonZero)
        return std::min(amount, opaque);
    const unsigned folded = amount % (2 * opaque);
    return folded > opaque ? 2 * opaque - folded : folded;
}

inline void paintSolid(Pixel* row, int count, Pixel color, unsigned coverage)
{
    if (count == 1)
        *row = over(faded(color, coverage), *row);
    else
        blendRow(row, count, faded(color, coverage));
}

/// The colour of a gradient at each pixel.
class Shading {
public:
    Shading(const Gradient& gradient, const Matrix& matrix, const Ink& ink, unsigned alpha)
        : m_isRadial(gradient.kind == Gradient::Kind::Radial)
    {
        const Point along = gradient.to - gradient.from;
        m_toUnit = (matrix * Matrix{along.x, along.y, -along.y, along.x, gradient.from.x, gradient.from.y}).inverted();
        const auto& stops = gradient.stops;
        std::size_t next = 0;
        for (std::size_t i = 0; i < m_colors.size() && !stops.empty(); ++i) {
            const float offset = float(i) / lastColor;
            while (next < stops.size() && stops[next].offset <= offset)
                ++next;
            const Gradient::Stop &from = stops[next > 0 ? next - 1 : 0], &to = stops[std::min(next, stops.size() - 1)];
            const float share = to.offset > from.offset ? (offset - from.offset) / (to.offset - from.offset) : 0;
            const auto weight = unsigned(share * opaque + 0.5F);
            m_colors[i] = faded(faded(toPixel(ink.applied(from.color)), opaque - weight) +
                                    faded(toPixel(ink.applied(to.color)), weight),
                                alpha);
        }
    }

    bool isLevel() const { return !m_isRadial && m_toUnit.a == 0; }

    Pixel at(int x, int y) const
    {
        const Point unit = m_toUnit.map(Point{x + 0.5, y + 0.5});
        const double offset = m_isRadial ? std::sqrt(float(unit.x * unit.x + unit.y * unit.y)) : unit.x;
        return m_colors[offset > 0 ? int(std::min(offset, 1.0) * lastColor + 0.5) : 0];
    }

private:
    static constexpr int lastColor = 255;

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
    const Pixel color = faded(toPixel(ink.applied(solid ? *solid : Color{})), alpha);
    if (area.isEmpty() || color == 0)
        return;
    m_width = area.width();
    m_height = area.height();
    trace(path, Matrix::translation({double(-area.left), double(-area.top)}) * matrix);

    Pixel* const pixels = canvas.at(area.left, area.top);
    const std::ptrdiff_t stride = canvas.stride();
    if (solid || ink.isMask) {
        return sweep(path.fillRule(), [=](int x, int y, int count, unsigned coverage) {
            paintSolid(pixels + y * stride + x, count, color, coverage);
        });
    }
    const Shading shading(std::get<Gradient>(paint), matrix, ink, alpha);
    m_shades.resize(std::size_t(m_width));
    sweep(path.fillRule(), [&](int x, int y, int count, unsigned coverage) {
        Pixel* const row = pixels + y * stride + x;
        if (shading.isLevel())
            return paintSolid(row, count, shading.at(area.left, area.top + y), coverage);
        for (int i = 0; i < count; ++i)
            m_shades[i] = shading.at(area.left + x + i, area.top + y);
        blendRow(row, count, m_shades.data(), coverage);
    });
}

void PathFiller::trace(const Path& path, const Matrix& matrix)
{
    m_edges.clear();
    m_firstEdgeOfRow.assign(std::size_t(m_height), -1);
    const Point* next = path.points().data();
    Point start, pen;
    const auto lineTo = [&](Point point) { addEdge(std::exchange(pen, point), point); };
    for (Path::Verb verb : path.verbs()) {
        switch (verb) {
        case Path::Verb::Move:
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
    if (right <= 0 || left >= m_width || bottom <= 0 || top >= m_height)
        return addEdge(from, to);

    const Point bend1 = from - control1 * 2 + control2, bend2 = control1 - control2 * 2 + to;
    const double bend =
        std::sqrt(std::max(bend1.x * bend1.x + bend1.y * bend1.y, bend2.x * bend2.x + bend2.y * bend2.y));
    const int pieces = 1 + int(std::min(mostPiecesPerCurve, std::sqrt(bend * (0.75 / flatness))));
    const Point linear = (control1 - from) * 3, square = bend1 * 3, cubic = bend2 - bend1;
    const double step = 1.0 / pieces;
    Point pen = from;
    for (int i = 1; i < pieces; ++i) {
        const double t = i * step;
        const Point point = from + (linear + (square + cubic * t) * t) * t;
        addEdge(std::exchange(pen, point), point);
    }
    addEdge(pen, to);
}

void PathFiller::addEdge(Point from, Point to)
{
    const bool runsDown = from.y < to.y;
    if (!runsDown)
        std::swap(from, to);
    const auto top = float(std::max(from.y, 0.0)), bottom = float(std::min(to.y, double(m_height)));
    if (!(top < bottom) || std::min(from.x, to.x) >= m_width)
        return;
    const double slope = (to.x - from.x) / (to.y - from.y);
    const double x = from.y < 0 ? from.x - from.y * slope : from.x;
    // Far enough out for any real art, and near enough for a float to stay finite.
    constexpr double wildest = 1e18;
    if (!(std::abs(x) + std::abs(slope) < wildest))
        return;
    int& first = m_firstEdgeOfRow[std::size_t(top)];
    m_edges.push_back({float(x), top, bottom, float(slope), runsDown ? 1.F : -1.F, first});
    first = int(m_edges.size()) - 1;
}

/// An edge passes through a pixel for `height`, on average `middle` from its left side.
inline void PathFiller::addToCell(int x, float height, float middle)
{
    m_cells[x] += height - height * middle;
    m_cells[x + 1] += height * middle;
    m_touched[unsigned(x) / 64] |= std::uint64_t{1} << unsigned(x) % 64;
    m_touched[unsigned(x + 1) / 64] |= std::uint64_t{1} << unsigned(x + 1) % 64;
}

inline void PathFiller::crossRow(float fromX, float toX, float height)
{
    float left = std::min(fromX, toX);
    const float right = std::max(fromX, toX), width = float(m_width);
    if (left >= width)
        return;
    if (right <= 0)
        return addToCell(0, height, 0);
    int x = int(std::max(left, 0.F));
    if (left >= 0 && right <= float(x + 1))
        return addToCell(x, height, (left + right) / 2 - float(x));

    const float heightPerPixel = height / (right - left);
    if (left < 0)
        addToCell(0, -std::exchange(left, 0) * heightPerPixel, 0);
    for (const float end = std::min(right, width); left < end; ++x) {
        const float leaves = std::min(end, float(x + 1));
        addToCell(x, (leaves - left) * heightPerPixel, (left + leaves) / 2 - float(x));
        left = leaves;
    }
}

template <class PaintSpan>
void PathFiller::sweep(Path::FillRule rule, PaintSpan paintSpan)
{
    m_cells.resize(std::max(m_cells.size(), std::size_t(m_width) + 1));
    m_touched.resize(m_cells.size() / 64 + 1);
    m_crossing.resize(std::max(m_crossing.size(), m_edges.size()));
    std::size_t crossing = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int i = m_firstEdgeOfRow[y]; i >= 0; i = m_edges[i].next)
            m_crossing[crossing++] = m_edges[i];
        if (crossing == 0)
            continue;
        const auto rowTop = float(y), rowBottom = float(y + 1);
        std::size_t goingOn = 0;
        for (std::size_t i = 0; i < crossing; ++i) {
            const Edge edge = m_crossing[i];
            const float top = std::max(edge.top, rowTop), bottom = std::min(edge.bottom, rowBottom);
            crossRow(edge.x + (top - edge.top) * edge.slope, edge.x + (bottom - edge.top) * edge.slope,
                     (bottom - top) * edge.winding);
            m_crossing[goingOn] = edge;
            goingOn += edge.bottom > rowBottom;
        }
        crossing = goingOn;
        sweepRow(y, rule, paintSpan);
    }
}

/// Paints the row from one touched cell to the next, and leaves the cells clean.
template <class PaintSpan>
void PathFiller::sweepRow(int y, Path::FillRule rule, PaintSpan& paintSpan)
{
    float winding = 0;
    unsigned coverage = 0;
    int start = 0;
    for (int word = 0, last = m_width / 64; word <= last; ++word) {
        for (std::uint64_t bits = std::exchange(m_touched[word], 0); bits != 0; bits &= bits - 1) {
            const int x = word * 64 + std::countr_zero(bits);
            if (coverage != 0)
                paintSpan(start, y, x - start, coverage);
            winding += std::exchange(m_cells[x], 0);
            coverage = coverageOf(winding, rule);
            start = x;
        }
    }
    if (coverage != 0 && start < m_width)
        paintSpan(start, y, m_width - start, coverage);
}

} // namespace platform
