/*
 * Builds a page by walking the stack from the top layer down. `open` is what no area above has
 * hidden yet, and `ink` gathers the visible lines and marks. addArea outlines each visible island
 * of an area and makes it a region if enough of it is free of ink.
 */
#include "studio/kit/art/Cutouts.h"

#include "studio/kit/art/Region.h"

#include <algorithm>
#include <ranges>

namespace studio {
namespace {

/// `ink` lies over the area, and takes up room in it.
void addArea(LineArt& page, const Region& visible, Color color, const Region& ink, const LineArtStyle& style)
{
    std::vector<FillRegion> regions;
    std::vector<Path> scraps;
    for (const Region& island : visible.islands()) {
        const Path border = island.toPath();
        // Lower layers come later, so their lines are put beneath those already there.
        page.lines = stroke(border, style.ink, style.lineWidth) + page.lines;
        const Region room = island - ink;
        if (holdsDisc(room, style.fingerWidth))
            regions.push_back({border, color, deepInside(room, style.fingerWidth / 8), island.area()});
        else
            scraps.push_back(border);
    }
    // Scraps wait until every island is sorted, because the nearest host may come after them.
    for (const Path& scrap : scraps) {
        const auto gap = [&scrap](const FillRegion& host) { return distance(host.inside, scrap.bounds().centre()); };
        if (regions.empty())
            page.details += fill(scrap, color);
        else
            std::ranges::min_element(regions, {}, gap)->path.append(scrap);
    }
    page.regions.insert(page.regions.end(), regions.begin(), regions.end());
}

} // namespace

LineArt lineArt(const std::vector<Cutout>& stack, const Path& sheet, const LineArtStyle& style)
{
    LineArt page;
    Region open(sheet), ink;
    for (const auto& [kind, path, color] : std::views::reverse(stack)) {
        const Region whole = kind == Cutout::Kind::Line ? Region::alongLine(path, style.lineWidth) : Region(path);
        const Region visible = whole & open;
        if (kind == Cutout::Kind::Area) {
            addArea(page, visible, color, ink, style);
            // Lines and marks leave `open` as it is, so an area beneath them still counts as
            // showing.
            open = open - whole;
        } else {
            page.lines = fill(visible.toPath(), color) + page.lines;
            ink = ink | visible;
        }
    }
    std::ranges::stable_sort(page.regions, std::greater{}, &FillRegion::area);
    return page;
}

} // namespace studio
