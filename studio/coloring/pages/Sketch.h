#pragma once

#include "studio/kit/art/LineArt.h"
#include "studio/kit/clip/Clip.h"

namespace studio::coloring::pages {

/// A line drawing made of shapes laid over one another, as in a paper cut-out. The lines get their weight only when
/// the page is made, so a thing may be scaled freely and the whole page still has one weight.
class Sketch {
public:
    enum class Kind { Area, Line, Ink, Gleam };

    Sketch() = default;
    Sketch(Kind kind, Path path) : m_layers{{kind, std::move(path)}} {}

    Sketch& operator+=(const Sketch& above);

    /// Scaled and turned about its origin, which then goes to this point.
    Sketch at(double x, double y, double scale = 1, double degrees = 0) const;
    Sketch flipped() const;
    /// Its areas are meant to get these colours, from back to front; the last goes for all that remain.
    Sketch painted(const std::vector<Color>& colors) const;

    /// The areas as "partN", each with an "area" that confines strokes to it, cut off at the edge of the sheet.
    void addTo(Clip& page, const Path& sheet, double lineWidth) const;
    /// The same as a still picture.
    Art blank(const Path& sheet, double lineWidth) const;
    /// For pages that are filled by taps: just what shows of each area.
    LineArt regions(const Path& sheet, const LineArtStyle& style) const;

private:
    struct Layer {
        Kind kind;
        Path path;
        Color color = palette::white;

        Path on(const Path& sheet) const;
        Art ink(const Path& sheet, double lineWidth) const;
    };

    Sketch transformed(const Matrix& matrix) const;

    std::vector<Layer> m_layers;
};

Sketch operator+(Sketch below, const Sketch& above);

/// An outlined shape for the child to colour.
Sketch area(const Path& shape);
Sketch area(std::string_view pathData);
/// The same, with the colour that it is meant to get.
Sketch area(const Path& shape, Color color);
Sketch area(std::string_view pathData, Color color);
/// The part of a marking that lies on its host.
Sketch marking(const Path& shape, const Path& host);
Sketch line(const Path& path);
Sketch line(std::string_view pathData);
/// Too small to colour, and so filled in.
Sketch inked(const Path& shape);
/// Stays white.
Sketch gleam(const Path& shape);

Sketch eye(double x, double y, double radius = 17);
/// Two eyes and a smile between them, about the origin.
Sketch face(double eyeDistance, double eyeRadius = 15);
/// The sketch and its reflection in the line x = 0.
Sketch paired(const Sketch& half);
/// The outline around all of the shapes.
Path merged(const std::vector<Path>& shapes);
/// A circle with this many round bumps.
Path scalloped(double radius, int bumps, double bumpRadius);

} // namespace studio::coloring::pages
