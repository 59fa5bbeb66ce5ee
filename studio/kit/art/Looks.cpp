/*
 * Derives new looks from a picture without changing it. The shadow, the rim and the see-through
 * look come from Region arithmetic, while recolouring looks at the patches that stay visible. It
 * first finds the main colour, then moves that colour's relatives towards the new one.
 */
#include "studio/kit/art/Looks.h"

#include "studio/kit/art/Patches.h"
#include "studio/kit/art/Region.h"

#include <algorithm>

namespace studio {

Art silhouette(const Art& art, Color color)
{
    return fill(art.outline(), color);
}

Art seeThrough(const Art& art, double alpha)
{
    Art visible;
    Region covered;
    // Goes from front to back, so covered holds what lies before each figure. The clipped parts do
    // not overlap, so adding them in reverse order does no harm.
    for (auto figure = art.figures().rbegin(); figure != art.figures().rend(); ++figure) {
        const Region own(*figure);
        if (const Region left = own - covered; !left.isEmpty())
            visible += Art({*figure}).clippedTo(left.toPath());
        covered = covered | own;
    }
    return visible.faded(alpha);
}

Art rimmed(const Art& art, double rimWidth, Color color)
{
    // A rim of 4 grows by 6 and shrinks by 2: it ends 4 out, and gaps narrower than 12 are closed
    // on the way.
    return fill(Region(art.outline()).grown(1.5 * rimWidth).withoutHoles().grown(-0.5 * rimWidth).toPath(), color) +
           art;
}

Color mainColor(const Art& art)
{
    std::map<std::uint32_t, double> areas;
    for (const Patch& patch : visiblePatches(art))
        areas[patch.color.toRgb()] += patch.region.area();
    Color main = palette::ink;
    double most = 0;
    for (const auto& [candidate, ownArea] : areas) {
        // Its own area counts twice, so that the largest of a family of shades speaks for it.
        double area = ownArea;
        // A colour is a shade of itself, so an area of 50 beside a related 30 scores 130 against
        // 110.
        for (const auto& [other, otherArea] : areas)
            area += areShades(Color::rgb(candidate), Color::rgb(other)) ? otherArea : 0;
        if (area > most) {
            most = area;
            main = Color::rgb(candidate);
        }
    }
    return main;
}

Art recolouredTwin(const Art& art, Color color)
{
    constexpr double contrast = 1.5, deepest = 0.6;
    const Color main = mainColor(art);
    return art.recoloured([&](Color own) {
        if (!areShades(own, main) && !shareHue(own, main))
            return own;
        // A colour 0.2 brighter than the main one gives 0.3, hence a tint of 0.45; one 0.2 darker
        // gives a shade of 0.3.
        const double lighter = std::clamp((brightness(own) - brightness(main)) * contrast, -deepest, deepest);
        Color twin = lighter > 0 ? tint(color, 1.5 * lighter) : shade(color, -lighter);
        twin.alpha = own.alpha;
        return twin;
    });
}

} // namespace studio
