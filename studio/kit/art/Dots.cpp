#include "studio/kit/art/Dots.h"

#include "studio/kit/art/Curves.h"
#include "studio/kit/art/Region.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace studio {
namespace {

constexpr int sampleCount = 480;
/// A corner is judged over this many samples on either side, so that a rounded one counts too.
constexpr int cornerReach = 6;
/// How much an even spread and a right angle weigh against keeping close to the contour; the latter in spacings.
constexpr double spreadWeight = 0.3;
constexpr double cornerWeight = 0.35;

/// Bridges ever wider gaps until one island holds nearly all of the picture.
Region mainBody(const Art& art)
{
    constexpr double leastShare = 0.9;
    const Region whole(art.outline());
    if (whole.isEmpty())
        throw std::invalid_argument("an empty picture has no contour");
    const double size = std::max(whole.bounds().width, whole.bounds().height);
    for (double gap = size / 100;; gap *= 2) {
        const Region body = whole.grown(gap).withoutHoles().grown(-gap * 0.98).islands().at(0);
        if ((body & whole).area() >= leastShare * whole.area() || gap > size)
            return body;
    }
}

std::vector<Point> evenSamples(const Region& body)
{
    const std::vector<Point> ring = body.rings().front();
    const double step = body.perimeter() / sampleCount;
    std::vector<Point> samples;
    double ahead = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point from = ring[i], to = ring[(i + 1) % ring.size()];
        const double length = distance(from, to);
        for (; ahead < length; ahead += step)
            samples.push_back(lerp(from, to, ahead / length));
        ahead -= length;
    }
    samples.resize(sampleCount, ring.front());
    return samples;
}

/// Samples are numbered round and round.
class Contour {
public:
    explicit Contour(std::vector<Point> samples) : m_samples(std::move(samples)) {}

    Point operator[](int index) const { return m_samples[std::size_t(index + sampleCount) % sampleCount]; }

    /// 1 for a right angle or more.
    double sharpness(int index) const
    {
        return std::min(turnAt((*this)[index - cornerReach], (*this)[index], (*this)[index + cornerReach]) / 90, 1.5);
    }

    /// Within one way round from `first`.
    int nearest(Point place, int first) const
    {
        int best = first;
        for (int index = first; index < first + sampleCount; ++index)
            if (distance((*this)[index], place) < distance((*this)[best], place))
                best = index;
        return best;
    }

    Path stretch(int first, int last) const
    {
        std::vector<Point> points;
        for (int index = first; index < last; index += 2)
            points.push_back((*this)[index]);
        points.push_back((*this)[last]);
        return curve(points);
    }

private:
    std::vector<Point> m_samples;
};

int firstDot(const Contour& contour, double spacing)
{
    const auto height = [&](int index) { return contour.sharpness(index) * cornerWeight * spacing - contour[index].y; };
    int best = 0;
    for (int index = 1; index < sampleCount; ++index)
        if (height(index) > height(best))
            best = index;
    return best;
}

/// The sample between two dots that adds most to the shape, if any is far enough from them all.
std::optional<int> nextDot(const Contour& contour, const std::set<int>& dots, double spacing)
{
    const double step = distance(contour[0], contour[1]);
    std::optional<int> best;
    double bestGain = -1;
    for (int index = *dots.begin() + 1; index < *dots.rbegin(); ++index) {
        if (std::ranges::any_of(
                dots, [&](int dot) { return dot == index || distance(contour[dot], contour[index]) < spacing; }))
            continue;
        const int after = *dots.upper_bound(index), before = *std::prev(dots.upper_bound(index));
        const double gain = distanceToSegment(contour[index], contour[before], contour[after]) +
                            spreadWeight * step * std::min(index - before, after - index) +
                            cornerWeight * spacing * contour.sharpness(index);
        if (gain > bestGain) {
            bestGain = gain;
            best = index;
        }
    }
    return best;
}

DottedContour dotted(const Contour& contour, const std::set<int>& dots)
{
    DottedContour result{.contour = contour.stretch(*dots.begin(), *dots.rbegin()).close()};
    for (auto dot = dots.begin(); std::next(dot) != dots.end(); ++dot) {
        result.dots.push_back(contour[*dot]);
        result.stretches.push_back(contour.stretch(*dot, *std::next(dot)));
    }
    return result;
}

} // namespace

DottedContour dotsAlong(const Art& art, int most, double spacing)
{
    const Contour contour(evenSamples(mainBody(art)));
    const int first = firstDot(contour, spacing);
    // The first dot is there twice, at both ends of the way round.
    std::set<int> dots{first, first + sampleCount};
    while (int(dots.size()) <= most) {
        const std::optional<int> next = nextDot(contour, dots, spacing);
        if (!next)
            break;
        dots.insert(*next);
    }

    return dotted(contour, dots);
}

DottedContour dotsNear(const Art& art, const std::vector<Point>& places)
{
    const Contour contour(evenSamples(mainBody(art)));
    const int first = contour.nearest(places.at(0), 0);
    std::set<int> dots{first + sampleCount};
    for (Point place : places)
        dots.insert(contour.nearest(place, first));
    return dotted(contour, dots);
}

} // namespace studio
