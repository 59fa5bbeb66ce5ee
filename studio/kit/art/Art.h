#pragma once

#include "platform/clip/Symbol.h"
#include "studio/kit/art/Palette.h"
#include "studio/kit/art/Shapes.h"

#include <functional>

namespace studio {

using platform::Align;
using platform::Figure;
using platform::Paint;

/// A still vector picture. It is a value: every operation returns a changed copy, and `+` lays one over another.
///
///     Art lolly = stroke(polyline({{0, 0}, {0, 160}}), palette::cream, 16) + fill(circle({}, 70), palette::pink);
class Art {
public:
    Art() = default;
    explicit Art(std::vector<Figure> figures) : m_figures(std::move(figures)) {}

    Art& operator+=(const Art& above);

    const std::vector<Figure>& figures() const { return m_figures; }
    bool isEmpty() const { return m_figures.empty(); }
    Rect bounds() const;
    /// The region that it covers.
    Path outline() const;

    // About the origin. Line widths scale along.
    Art transformed(const Matrix& matrix) const;
    Art at(Point offset) const;
    Art at(double x, double y) const { return at({x, y}); }
    Art scaled(double factor) const { return scaled(factor, factor); }
    Art scaled(double x, double y) const;
    Art rotated(double degrees) const;
    /// Left for right.
    Art flipped() const { return scaled(-1, 1); }
    Art height(double height) const;
    Art width(double width) const;
    /// As large as fits a box of this size.
    Art fitted(double width, double height) const;

    // Where the origin lies.
    Art centred() const { return anchored(0.5, 0.5); }
    /// In the middle of the bottom edge.
    Art standing() const { return anchored(0.5, 1); }
    /// At these fractions of its width and height.
    Art anchored(double x, double y) const;

    /// Figure by figure, so those below show through. For a ghost, tint it or fade its silhouette.
    Art faded(double alpha) const;
    /// Every colour moved `amount` of the way to this one.
    Art tinted(Color color, double amount) const;
    Art recoloured(const std::function<Color(Color)>& change) const;
    /// Only what lies inside the region.
    Art clippedTo(const Path& region) const;

private:
    std::vector<Figure> m_figures;
};

Art operator+(Art below, const Art& above);

Art fill(const Path& region, const Paint& paint);
Art stroke(const Path& line, Color color, double width);
/// Unseen art that widens a small thing for a finger, or pins a clip's size.
Art touchArea(const Path& region);

/// Light that fades from `strength` in the middle to nothing at the rim.
Art glowAround(Point centre, double radius, Color color, double strength);

Paint linearGradient(Point from, Color fromColor, Point to, Color toColor);
Paint radialGradient(Point centre, double radius, Color inner, Color outer);

/// A picture of the set by its name, such as "red-apple": centred on the origin, its longer side `size` long.
/// An unknown name throws.
Art picture(const std::string& name, double size = 200);

/// Text as outlines in the app's font, centred on the origin; `size` is the font's.
Art lettering(const std::string& text, double size, Color color = palette::ink);

} // namespace studio
