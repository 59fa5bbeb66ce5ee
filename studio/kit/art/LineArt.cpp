#include "studio/kit/art/LineArt.h"

#include "studio/kit/art/Patches.h"

#include <algorithm>
#include <span>
#include <utility>

namespace studio {
namespace {

constexpr double darkBrightness = 0.3;
/// Eyes and noses have to stay dark at a size at which any other area could be filled.
constexpr double darkFingers = 1.9;
/// Shading that is wider than this is a part in its own right, such as the far leg.
constexpr double shadingFingers = 1.5;
/// A band of this many square fingers can be filled when it is this many fingers wide.
constexpr double bandArea = 5;
constexpr double bandFingers = 0.6;
/// Shares of a patch's border.
constexpr double markingBorder = 0.55;
constexpr double enclosedBorder = 0.8;
/// In line widths: what is narrower has no room for an outline.
constexpr double outlinedWidth = 2.4;
/// In line widths: a colour that is narrower is not worth showing.
constexpr double sliverWidth = 0.8;
/// In line widths: patches this close are neighbours.
constexpr double crackWidth = 0.3;

bool isDark(Color color)
{
    return brightness(color) < darkBrightness;
}

/// Whether the two are told apart at a glance.
bool contrast(Color a, Color b)
{
    constexpr double leastStep = 36;
    return std::hypot(a.red - b.red, a.green - b.green, a.blue - b.blue) > leastStep;
}

class Tracer {
public:
    Tracer(const Art& art, const LineArtStyle& style) : m_style(style), m_crack(style.lineWidth * crackWidth)
    {
        std::vector<Figure> figures = art.figures();
        for (auto figure = figures.begin(); figure != figures.end(); ++figure)
            if (isLine(*figure))
                liftLine(*figure, {figure + 1, figures.end()});
        m_patches = visiblePatches(Art(figures));
        std::ranges::stable_sort(m_patches, {}, [](const Patch& patch) { return patch.region.area(); });
    }

    LineArt trace()
    {
        joinShades();
        joinSlivers();
        liftFineDetails();
        LineArt page{.lines = m_ownLines};
        std::vector<Patch> outlined;
        for (const Patch& patch : m_patches)
            for (const Region& island : patch.region.sealed(m_crack).islands())
                for (Region& part : dividedByLines(island))
                    outlined.push_back({std::move(part), patch.color});
        std::ranges::stable_sort(outlined, std::greater{}, [](const Patch& patch) { return patch.region.area(); });
        for (const auto& [region, color] : outlined) {
            const Path border = region.toPath();
            page.lines += stroke(border, m_style.ink, m_style.lineWidth);
            if (fitsFinger(region))
                page.regions.push_back(
                    {border, color, deepInside(region - m_underFineDetails, m_style.fingerWidth / 2), region.area()});
            else
                page.details += fill(border, color);
        }
        page.details += m_fineDetails;
        return page;
    }

private:
    /// Takes a thin stroke off its figure, and keeps what the figures above leave of it as a line.
    void liftLine(Figure& figure, std::span<const Figure> above)
    {
        const Rect reach = figure.bounds();
        const Art line = stroke(figure.path, std::exchange(figure.stroke, {})->color, m_style.lineWidth);
        const std::vector<Patch> solid = solidLayers(line);
        if (solid.empty())
            return;
        std::vector<Region> layers;
        for (const Figure& other : above)
            if (other.bounds().intersects(reach) && (other.fill || !isLine(other)))
                for (Patch& layer : solidLayers(Art({other})))
                    layers.push_back(std::move(layer.region));
        const Region cover = Region::unionOf(layers);
        const Region& full = solid.front().region;
        m_ownLines += (full & cover).isEmpty() ? stroke(figure.path, m_style.ink, m_style.lineWidth)
                                               : fill((full - cover).toPath(), m_style.ink);
        m_dividers = m_dividers | (Region::alongLine(figure.path, m_crack / 16) - cover);
    }

    bool isLine(const Figure& figure) const { return figure.stroke && figure.stroke->width <= 2 * m_style.lineWidth; }

    /// A line right across a region parts it, unless that would leave fewer than two to fill.
    std::vector<Region> dividedByLines(const Region& region) const
    {
        std::vector<Region> parts = (region - m_dividers).islands();
        if (parts.size() < 2 || !fitsFinger(parts[1]))
            return {region};
        std::erase_if(parts, [this](const Region& part) { return !holdsDisc(part, m_style.lineWidth); });
        return parts;
    }

    /// The neighbour with the longest shared border among those that qualify; null when there is none.
    Patch* closestNeighbour(const Patch& patch, const std::function<bool(const Patch&)>& qualifies)
    {
        const Rect reach = patch.region.bounds().grown(m_crack);
        std::optional<Region> halo;
        Patch* closest = nullptr;
        // A touch at one corner is no border.
        double longest = m_crack * std::min(m_style.lineWidth, patch.region.perimeter() / 8);
        for (Patch& other : m_patches) {
            if (&other == &patch || !other.region.bounds().intersects(reach) || !qualifies(other))
                continue;
            if (!halo)
                halo = patch.region.coarse(m_crack / 8).grown(m_crack, Region::Corners::Sharp);
            if (const double shared = (*halo & other.region).area(); shared > longest) {
                longest = shared;
                closest = &other;
            }
        }
        return closest;
    }

    static void join(Patch& patch, Patch* host)
    {
        if (!host)
            return;
        if (patch.region.area() > host->region.area())
            host->color = patch.color;
        host->region = host->region | std::exchange(patch.region, {});
    }

    void joinShades()
    {
        for (Patch& patch : m_patches)
            join(patch, closestNeighbour(patch, [&](const Patch& other) { return other.color == patch.color; }));
        for (Patch& patch : m_patches) {
            if (patch.region.isEmpty() || holdsDisc(patch.region, m_style.fingerWidth * shadingFingers))
                continue;
            const auto isShade = [&](const Patch& other) {
                return areShades(other.color, patch.color) && isDark(other.color) == isDark(patch.color);
            };
            Patch* host = closestNeighbour(patch, isShade);
            // Shading runs along an edge. What stands out in the midst of its like is a marking, such as a whisker.
            if (host && contrast(host->color, patch.color) && !isDark(patch.color) &&
                shareOfBorder(patch.region, isShade) > markingBorder)
                continue;
            join(patch, host);
        }
    }

    void joinSlivers()
    {
        for (Patch& patch : m_patches) {
            const double width = m_style.lineWidth * (isDark(patch.color) ? crackWidth : sliverWidth);
            if (patch.region.isEmpty() || holdsDisc(patch.region, width))
                continue;
            if (Patch* host = closestNeighbour(patch, [](const Patch&) { return true; }))
                host->region = host->region | patch.region;
            patch.region = {};
        }
    }

    bool isFineDetail(const Patch& patch) const
    {
        const double width =
            isDark(patch.color) ? m_style.fingerWidth * darkFingers : m_style.lineWidth * outlinedWidth;
        return !patch.region.isEmpty() && !holdsDisc(patch.region, width);
    }

    /// They get no line of their own, and lie on top of what surrounds them.
    void liftFineDetails()
    {
        for (Patch& patch : m_patches) {
            if (isFineDetail(patch)) {
                m_fineDetails += fill(patch.region.toPath(), isDark(patch.color) ? m_style.ink : patch.color);
                m_underFineDetails = m_underFineDetails | std::exchange(patch.region, {});
            }
        }
        for (Region& cluster : m_underFineDetails.sealed(m_crack).islands()) {
            const Patch patch{std::move(cluster)};
            Patch* host = closestNeighbour(patch, [](const Patch&) { return true; });
            if (host &&
                shareOfBorder(patch.region, [host](const Patch& other) { return &other == host; }) > enclosedBorder)
                host->region = host->region | patch.region;
        }
    }

    /// How much of a region's border it shares with the patches that qualify.
    double shareOfBorder(const Region& region, const std::function<bool(const Patch&)>& qualifies) const
    {
        const Region halo = region.coarse(m_crack / 8).grown(m_crack, Region::Corners::Sharp) - region;
        double shared = 0;
        for (const Patch& other : m_patches)
            shared += qualifies(other) ? (halo & other.region).area() : 0;
        return shared / halo.area();
    }

    /// A long band may be narrower than a spot.
    bool fitsFinger(const Region& region) const
    {
        const double finger = m_style.fingerWidth;
        return holdsDisc(region, region.area() > bandArea * finger * finger ? finger * bandFingers : finger);
    }

    LineArtStyle m_style;
    double m_crack;
    /// The smallest first. One that has joined another is left empty.
    std::vector<Patch> m_patches;
    Art m_fineDetails;
    Region m_underFineDetails;
    /// The strokes of the art that became lines, and their very middles.
    Art m_ownLines;
    Region m_dividers;
};

} // namespace

Art LineArt::blank() const
{
    Art page;
    for (const FillRegion& region : regions)
        page += fill(region.path, palette::white);
    return page + ink();
}

Art LineArt::coloured() const
{
    Art page;
    for (const FillRegion& region : regions)
        page += fill(region.path, region.color);
    return page + ink();
}

LineArt lineArt(const Art& art, const LineArtStyle& style)
{
    return Tracer(art, style).trace();
}

} // namespace studio
