#include "studio/kit/art/LineArt.h"

#include "studio/kit/art/Patches.h"

#include <algorithm>
#include <utility>

namespace studio {
namespace {

constexpr double darkBrightness = 0.3;
/// Eyes and noses have to stay dark at a size at which any other area could be filled.
constexpr double darkFingers = 1.9;
/// Shading that is wider than this is a part in its own right, such as the far leg.
constexpr double shadingFingers = 1.5;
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

bool holdsDisc(const Region& region, double width)
{
    const Rect box = region.bounds();
    if (std::min(box.width, box.height) < width || region.area() < pi / 4 * width * width)
        return false;
    return region.area() > width * region.perimeter() || !region.coarse(width / 40).grown(-width / 2).isEmpty();
}

Point deepInside(const Region& region, double step)
{
    Region core = region.coarse(step / 20);
    for (double depth = std::max(step, region.area() / region.perimeter()); depth > step / 8;) {
        if (Region smaller = core.grown(-depth, Region::Corners::Sharp); smaller.isEmpty())
            depth /= 2;
        else
            core = std::move(smaller);
    }
    return (core.isEmpty() ? region : core).rings().front().front();
}

class Tracer {
public:
    Tracer(const Art& art, const LineArtStyle& style) : m_style(style), m_crack(style.lineWidth * crackWidth)
    {
        std::vector<Figure> figures = art.figures();
        for (Figure& figure : figures)
            if (auto& line = figure.stroke; line && line->width <= 2 * style.lineWidth)
                line = {style.ink.withAlpha(line->color.alpha / 255.0), style.lineWidth};
        m_patches = visiblePatches(Art(figures));
        std::ranges::stable_sort(m_patches, {}, [](const Patch& patch) { return patch.region.area(); });
    }

    LineArt trace()
    {
        joinShades();
        joinSlivers();
        liftFineDetails();
        LineArt page;
        std::vector<Patch> outlined;
        for (const Patch& patch : m_patches)
            for (Region& island : patch.region.sealed(m_crack).islands())
                outlined.push_back({std::move(island), patch.color});
        std::ranges::stable_sort(outlined, std::greater{}, [](const Patch& patch) { return patch.region.area(); });
        for (const auto& [region, color] : outlined) {
            const Path border = region.toPath();
            page.lines += stroke(border, m_style.ink, m_style.lineWidth);
            if (holdsDisc(region, m_style.fingerWidth))
                page.regions.push_back({border, color, deepInside(region, m_style.fingerWidth / 2), region.area()});
            else
                page.details += fill(border, color);
        }
        page.details += m_fineDetails;
        return page;
    }

private:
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
            join(patch, closestNeighbour(patch, [&](const Patch& other) {
                     return areShades(other.color, patch.color) && isDark(other.color) == isDark(patch.color);
                 }));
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
        std::vector<Patch> fine;
        for (Patch& patch : m_patches)
            if (isFineDetail(patch))
                fine.push_back({std::exchange(patch.region, {}), patch.color});
        for (const Patch& detail : fine)
            m_fineDetails += fill(detail.region.toPath(), isDark(detail.color) ? m_style.ink : detail.color);

        std::vector<Region> regions;
        for (const Patch& detail : fine)
            regions.push_back(detail.region);
        for (Region& cluster : Region::unionOf(regions).sealed(m_crack).islands()) {
            Patch patch{std::move(cluster)};
            if (Patch* host = closestNeighbour(patch, [](const Patch&) { return true; });
                host && encloses(*host, patch))
                host->region = host->region | patch.region;
        }
    }

    bool encloses(const Patch& host, const Patch& patch) const
    {
        constexpr double leastShare = 0.8;
        const Region halo = patch.region.grown(m_crack, Region::Corners::Sharp) - patch.region;
        return (halo & host.region).area() > leastShare * halo.area();
    }

    LineArtStyle m_style;
    double m_crack;
    /// The smallest first. One that has joined another is left empty.
    std::vector<Patch> m_patches;
    Art m_fineDetails;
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
