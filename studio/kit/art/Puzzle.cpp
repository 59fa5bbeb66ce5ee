#include "studio/kit/art/Puzzle.h"

#include "studio/kit/art/Region.h"

#include <algorithm>
#include <stdexcept>

namespace studio {
namespace {

/// The directions in which a cut is tried, and how each variant leans them, in degrees.
constexpr std::array directions{0, 90, 180, 270, 30, 60, 120, 150, 225, 315};
constexpr std::array leans{0, 12, -12, 22, -22};
constexpr int searchSteps = 8;
/// What counts against a cut, beside the raggedness of its halves.
constexpr double imbalanceWeight = 10;
constexpr double spindlyWeight = 3;
constexpr double overhangWeight = 4;
constexpr double slantPenalty = 1.04;
/// As a fraction of the picture's size.
constexpr double seamOverlap = 0.002;

/// The stretch of a cut that lies on the picture, measured along the cut.
struct Span {
    double middle = 0;
    double length = 0;
};

/// A line down the y axis, far past both ends of the picture.
Path cutLine(Cut cut, Span span, double pieceSize, double reach)
{
    Path line;
    line.moveTo({0, -reach});
    if (cut == Cut::Wavy) {
        const double half = std::max(span.length, pieceSize * 0.7) / 3, swing = half * 0.42;
        for (int wave = -3; wave < 3; ++wave) {
            const double y = span.middle + wave * half;
            if (wave == -3)
                line.lineTo({0, y});
            line.quadTo({wave % 2 ? swing : -swing, y + half / 2}, {0, y + half});
        }
    } else if (cut == Cut::Jigsaw) {
        const double knob = std::min(span.length * 0.17, pieceSize * 0.125);
        const auto at = [&](double x, double y) { return Point{x * knob, span.middle + y * knob}; };
        line.lineTo(at(0, -1.1)).cubicTo(at(0, -0.55), at(0.3, -0.5), at(0.6, -0.75));
        line.cubicTo(at(1.15, -1.2), at(2, -0.85), at(2, 0)).cubicTo(at(2, 0.85), at(1.15, 1.2), at(0.6, 0.75));
        line.cubicTo(at(0.3, 0.5), at(0, 0.55), at(0, 1.1));
    }
    return line.lineTo({0, reach});
}

/// 1 for a disc, and more for anything long or ragged.
double raggedness(const Region& region)
{
    const Region solid = region.withoutHoles();
    return solid.isEmpty() ? HUGE_VAL : solid.perimeter() / std::sqrt(4 * pi * solid.area());
}

/// The share of a region that lies in or beyond tails and necks narrower than `width`.
double spindliness(const Region& region, double width)
{
    const Region rough = region.coarse(width / 16);
    const Region core = rough.grown(-width / 2, Region::Corners::Sharp).grown(width / 2, Region::Corners::Sharp);
    return core.isEmpty() ? 1 : 1 - core.islands().at(0).area() / rough.area();
}

/// Gives the other side the scraps that the cut has parted from this side's main body.
void handOverScraps(Region& side, Region& other, double hair)
{
    const std::vector<Region> islands = side.islands();
    for (std::size_t i = 1; i < islands.size(); ++i) {
        if (!(islands[i].grown(hair, Region::Corners::Sharp) & other).isEmpty()) {
            side = side - islands[i].grown(hair / 8, Region::Corners::Sharp);
            other = (other | islands[i]).sealed(hair);
        }
    }
}

struct Halves {
    Region first;
    Region second;
    double badness = HUGE_VAL;
};

/// Cuts one region in two, so that the first half has a given share of its area.
class Cutter {
public:
    Cutter(const Region& whole, double share, Cut cut, double pieceSize)
        : m_whole(whole), m_share(share), m_cut(cut), m_pieceSize(pieceSize), m_centre(whole.bounds().centre()),
          m_radius(distance(m_centre, whole.bounds().topLeft()))
    {
    }

    Halves cutAcross(double degrees) const
    {
        const Path straight = cutLine(Cut::Straight, {}, m_pieceSize, reach());
        const double offset = balance(straight, degrees, -m_radius, m_radius);
        const Span span = spanOn(straight, degrees, offset);
        const Path line = cutLine(m_cut, span, m_pieceSize, reach());
        const Region left =
            leftOf(line, degrees, balance(line, degrees, offset - span.length / 8, offset + span.length / 8));

        Halves halves{m_whole & left, m_whole - left};
        handOverScraps(halves.first, halves.second, hair());
        handOverScraps(halves.second, halves.first, hair());
        const double imbalance = std::abs(halves.first.area() / m_whole.area() - m_share);
        halves.badness = imbalanceWeight * imbalance;
        for (const Region* half : {&halves.first, &halves.second})
            halves.badness += raggedness(*half) + spindlyWeight * spindliness(*half, m_pieceSize / 4);
        if (m_cut == Cut::Jigsaw)
            halves.badness += overhangWeight * knobOverhang(line, degrees, offset, span);
        return halves;
    }

private:
    double reach() const { return 6 * m_radius; }
    double hair() const { return m_radius / 1000; }

    Matrix frame(double degrees, double offset) const
    {
        return Matrix::placing(polar(m_centre, offset, degrees), 1, 1, degrees);
    }

    Region leftOf(Path line, double degrees, double offset) const
    {
        line.lineTo({-reach(), reach()}).lineTo({-reach(), -reach()});
        return Region(line.transformed(frame(degrees, offset)));
    }

    /// The offset at which the line leaves the wanted share on its left.
    double balance(const Path& line, double degrees, double low, double high) const
    {
        for (int step = 0; step < searchSteps; ++step) {
            const double middle = (low + high) / 2;
            ((m_whole & leftOf(line, degrees, middle)).area() < m_share * m_whole.area() ? low : high) = middle;
        }
        return (low + high) / 2;
    }

    Span spanOn(const Path& straight, double degrees, double offset) const
    {
        const Matrix placing = frame(degrees, offset);
        const auto stretches = (m_whole & Region::alongLine(straight.transformed(placing), 4 * hair())).islands();
        if (stretches.empty())
            return {};
        const Rect longest = stretches.front().toPath().transformed(placing.inverted()).bounds();
        return {longest.centre().y, longest.height};
    }

    /// The share of the knob, and of the rim that must hold it, that lies off the picture.
    double knobOverhang(const Path& line, double degrees, double offset, Span span) const
    {
        const double depth = line.bounds().width;
        const Region room(circle({depth * 0.6, span.middle}, depth * 0.85).transformed(frame(degrees, offset)));
        return room.isEmpty() ? 0 : (room - m_whole).area() / room.area();
    }

    const Region& m_whole;
    double m_share;
    Cut m_cut;
    double m_pieceSize;
    Point m_centre;
    double m_radius;
};

Halves bestCut(const Region& whole, int firstCount, int count, Cut cut, int lean)
{
    const Cutter cutter(whole, double(firstCount) / count, cut, std::sqrt(whole.area() / count));
    Halves best;
    for (int degrees : directions) {
        // Equal halves are the same from either side.
        if (degrees >= 180 && 2 * firstCount == count)
            continue;
        Halves halves = cutter.cutAcross(degrees + lean);
        halves.badness *= degrees % 90 ? slantPenalty : 1;
        if (halves.badness < best.badness)
            best = std::move(halves);
    }
    return best;
}

void cutUp(const Region& whole, int count, Cut cut, int lean, std::vector<Region>& pieces)
{
    if (count == 1) {
        pieces.push_back(whole);
        return;
    }
    int firstCount = count / 2;
    Halves best = bestCut(whole, firstCount, count, cut, lean);
    // Two threes may come out worse than a pair and a four.
    if (firstCount > 2) {
        if (Halves uneven = bestCut(whole, firstCount - 1, count, cut, lean); uneven.badness < best.badness) {
            best = std::move(uneven);
            --firstCount;
        }
    }
    if (best.first.isEmpty() || best.second.isEmpty())
        throw std::invalid_argument("the picture is too slight to be cut into pieces");
    cutUp(best.first, firstCount, cut, lean, pieces);
    cutUp(best.second, count - firstCount, cut, lean, pieces);
}

} // namespace

std::vector<PuzzlePiece> puzzlePieces(const Art& art, int count, Cut cut, int variant)
{
    const Region whole(art.outline());
    if (count < 1 || whole.isEmpty())
        throw std::invalid_argument("a puzzle needs a picture and at least one piece");
    std::vector<Region> regions;
    cutUp(whole, count, cut, leans[std::size_t(variant) % leans.size()], regions);

    const double overlap = std::max(whole.bounds().width, whole.bounds().height) * seamOverlap;
    std::vector<PuzzlePiece> pieces;
    for (const Region& region : regions)
        pieces.push_back({art.clippedTo(region.grown(overlap).toPath()), region.toPath(), region.bounds().centre()});
    return pieces;
}

} // namespace studio
