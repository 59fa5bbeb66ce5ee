/*
 * Flattens a picture into areas of plain colour, and compares such colours. Each fill or stroke
 * that is opaque enough becomes a layer, which then loses what later layers cover and falls apart
 * into connected patches. The colour tests trust hue only where there is enough chroma to give it
 * meaning.
 */
#include "studio/kit/art/Patches.h"

#include "platform/render/QtConvert.h"

namespace studio {
namespace {

constexpr int leastSolidAlpha = 150;

Color middleColor(const Paint& paint)
{
    if (const auto* color = std::get_if<Color>(&paint))
        return *color;
    const auto& stops = std::get<platform::Gradient>(paint).stops;
    Color middle = stops.front().color.mixed(stops.back().color, 0.5);
    // The lower alpha counts, so a gradient that fades out at either end is left out as
    // see-through.
    middle.alpha = std::min(stops.front().color.alpha, stops.back().color.alpha);
    return middle;
}

double chroma(Color color)
{
    const auto [low, high] = std::minmax({color.red, color.green, color.blue});
    return (high - low) / 255.0;
}

double degreesBetweenHues(Color a, Color b)
{
    // Hues wrap round: 350 and 10 differ by 340, whose remainder is -20, hence 20. Qt gives greys
    // a hue of -1, so callers must check chroma first.
    return std::abs(std::remainder(platform::toQt(a).hue() - platform::toQt(b).hue(), 360.0));
}

} // namespace

std::vector<Patch> solidLayers(const Art& art)
{
    std::vector<Patch> layers;
    for (const Figure& figure : art.figures()) {
        if (figure.fill)
            layers.push_back({Region(figure.path), middleColor(*figure.fill)});
        // Comes after the fill because later layers count as lying on top.
        if (figure.stroke)
            layers.push_back({Region::alongLine(figure.path, figure.stroke->width), figure.stroke->color});
    }
    // Must happen before covering is worked out, so that a faint layer hides nothing beneath it.
    std::erase_if(layers, [](const Patch& layer) { return layer.color.alpha < leastSolidAlpha; });
    return layers;
}

std::vector<Patch> visiblePatches(const Art& art)
{
    const std::vector<Patch> layers = solidLayers(art);
    std::vector<Patch> patches;
    for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
        std::vector<Region> above;
        for (auto other = layer + 1; other != layers.end(); ++other)
            if (other->region.bounds().intersects(layer->region.bounds()))
                above.push_back(other->region);
        for (Region& island : (layer->region - Region::unionOf(above)).islands())
            patches.push_back({std::move(island), layer->color.withAlpha(1)});
    }
    return patches;
}

bool shareHue(Color a, Color b)
{
    constexpr double clearChroma = 0.38, hueDegrees = 14;
    return std::min(chroma(a), chroma(b)) > clearChroma && degreesBetweenHues(a, b) < hueDegrees;
}

bool areShades(Color a, Color b)
{
    constexpr double greyChroma = 0.16, hueDegrees = 24, brightnessStep = 0.24, chromaStep = 0.36;
    if (std::abs(brightness(a) - brightness(b)) > brightnessStep)
        return false;
    // The hue of a near-grey says nothing, so only chroma is compared: 0.1 and 0.2 pass, 0.1 and
    // 0.3 do not.
    if (chroma(a) < greyChroma || chroma(b) < greyChroma)
        return std::abs(chroma(a) - chroma(b)) < greyChroma;
    return degreesBetweenHues(a, b) < hueDegrees && std::abs(chroma(a) - chroma(b)) < chromaStep;
}

} // namespace studio
