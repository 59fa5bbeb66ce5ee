/*
 * Holds a picture as a list of figures, painted from first to last, each with a path and perhaps a
 * fill and a stroke. The methods that change a picture return a new one, except for +=, and most
 * of the placing ones come down to transformed. Measuring and clipping go through Region, which
 * works on areas instead of lines.
 */
#include "studio/kit/art/Art.h"

#include "studio/kit/art/Region.h"

#include <algorithm>

namespace studio {
namespace {

using platform::Gradient;

/// Neighbouring figures of a picture leave cracks up to this fraction of its size.
constexpr double crackWidth = 0.004;

// True of a touch area: a solid fill that is wholly clear, with no stroke. A gradient counts as
// seen whatever its colours.
bool isUnseen(const Figure& figure)
{
    const Color* color = figure.fill ? std::get_if<Color>(&*figure.fill) : nullptr;
    return color && color->alpha == 0 && !figure.stroke;
}

double factorFor(double wanted, double present)
{
    // Empty or flat art has no extent to divide by, so it keeps its size.
    return present > 0 ? wanted / present : 1;
}

} // namespace

Art& Art::operator+=(const Art& above)
{
    // The copy lets a picture be added to itself, since a vector must not insert a range of its
    // own elements.
    std::vector<Figure> added = above.m_figures;
    m_figures.insert(m_figures.end(), std::move_iterator(added.begin()), std::move_iterator(added.end()));
    return *this;
}

Rect Art::bounds() const
{
    Rect result;
    for (const Figure& figure : m_figures)
        result = result.united(figure.bounds());
    return result;
}

Path Art::outline() const
{
    std::vector<Region> parts;
    for (const Figure& figure : m_figures)
        if (!isUnseen(figure))
            parts.emplace_back(figure);
    const Region whole = Region::unionOf(parts);
    const Rect extent = whole.bounds();
    // Several figures may leave hairline gaps where they meet, so their union is sealed in
    // proportion to the smaller side: 0.8 for a picture of 300 by 200. A single figure has no such
    // joins.
    return (parts.size() > 1 ? whole.sealed(std::min(extent.width, extent.height) * crackWidth) : whole).toPath();
}

Art Art::transformed(const Matrix& matrix) const
{
    Art result = *this;
    for (Figure& figure : result.m_figures) {
        figure.path = figure.path.transformed(matrix);
        if (figure.stroke)
            figure.stroke->width *= std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
        if (auto* gradient = figure.fill ? std::get_if<Gradient>(&*figure.fill) : nullptr) {
            gradient->from = matrix.map(gradient->from);
            gradient->to = matrix.map(gradient->to);
        }
    }
    return result;
}

Art Art::at(Point offset) const
{
    return transformed(Matrix::translation(offset));
}

Art Art::scaled(double x, double y) const
{
    return transformed(Matrix::scaling(x, y));
}

Art Art::rotated(double degrees) const
{
    return transformed(Matrix::placing({}, 1, 1, degrees));
}

Art Art::height(double height) const
{
    return scaled(factorFor(height, bounds().height));
}

Art Art::width(double width) const
{
    return scaled(factorFor(width, bounds().width));
}

Art Art::fitted(double width, double height) const
{
    const Rect extent = bounds();
    // The side that overshoots more decides: art of 200 by 100 fitted into 40 by 40 gives ratios 5
    // and 2.5, hence a factor of 0.2.
    return scaled(factorFor(1, std::max(extent.width / width, extent.height / height)));
}

Art Art::anchored(double x, double y) const
{
    const Rect extent = bounds();
    // Brings the given fraction of the bounds to the origin: 0.5 and 0.5 centre the art, 0 and 1
    // put its lower left corner there.
    return at(-extent.x - extent.width * x, -extent.y - extent.height * y);
}

Art Art::faded(double alpha) const
{
    // The stored alpha runs to 255 and withAlpha takes a fraction, hence the division. Fading
    // multiplies what is there, so 0.5 twice leaves about a quarter.
    return recoloured(
        [alpha](Color color) { return color.withAlpha(std::clamp(color.alpha * alpha / 255, 0.0, 1.0)); });
}

Art Art::tinted(Color color, double amount) const
{
    return recoloured([=](Color own) { return own.mixed(color, amount); });
}

Art Art::recoloured(const std::function<Color(Color)>& change) const
{
    Art result = *this;
    for (Figure& figure : result.m_figures) {
        // Touch areas stay clear, whatever the change would make of their colour.
        if (isUnseen(figure))
            continue;
        if (figure.stroke)
            figure.stroke->color = change(figure.stroke->color);
        if (!figure.fill)
            continue;
        if (auto* color = std::get_if<Color>(&*figure.fill))
            *color = change(*color);
        else
            for (Gradient::Stop& stop : std::get<Gradient>(*figure.fill).stops)
                stop.color = change(stop.color);
    }
    return result;
}

Art Art::clippedTo(const Path& region) const
{
    const Region window(region);
    Art result;
    for (const Figure& figure : m_figures) {
        // A figure wholly inside the window is kept as it is, its stroke still a stroke. Otherwise
        // the fill and the stroke are cut apart, and the stroke becomes a filled area, because a
        // line cut by a slanting edge is no longer a line of one width. What lies outside comes
        // out empty, and fill drops it.
        if ((Region(figure) - window).isEmpty()) {
            result.m_figures.push_back(figure);
            continue;
        }
        if (figure.fill)
            result += fill((Region(figure.path) & window).toPath(), *figure.fill);
        if (const auto& line = figure.stroke)
            result += fill((Region::alongLine(figure.path, line->width) & window).toPath(), line->color);
    }
    return result;
}

Art operator+(Art below, const Art& above)
{
    below += above;
    return below;
}

Art fill(const Path& region, const Paint& paint)
{
    return region.isEmpty() ? Art() : Art({Figure{region, paint}});
}

Art stroke(const Path& line, Color color, double width)
{
    return line.isEmpty() ? Art() : Art({Figure{line, std::nullopt, platform::Stroke{color, width}}});
}

Art touchArea(const Path& region)
{
    // The clear fill still counts in bounds(), though outline() passes over it.
    return fill(region, palette::clear);
}

Art glowAround(Point centre, double radius, Color color, double strength)
{
    return fill(circle(centre, radius), radialGradient(centre, radius, color.withAlpha(strength), color.withAlpha(0)));
}

Paint linearGradient(Point from, Color fromColor, Point to, Color toColor)
{
    return Gradient{Gradient::Kind::Linear, from, to, {{0, fromColor}, {1, toColor}}};
}

Paint radialGradient(Point centre, double radius, Color inner, Color outer)
{
    // The second point lies on the rim, so transforming the two points carries the radius along.
    return Gradient{Gradient::Kind::Radial, centre, centre + Point{radius, 0}, {{0, inner}, {1, outer}}};
}

} // namespace studio
