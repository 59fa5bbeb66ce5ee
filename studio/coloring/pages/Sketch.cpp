/*
 * Keeps a drawing as a list of layers from back to front and turns it into a page in three ways:
 * separate parts for strokes, one still picture, or regions cut from a stack. The free functions
 * make sketches of one or a few layers, which + stacks and at() places. Only Area layers are cut
 * to the sheet, numbered and given colours by painted(); lines, ink and gleams just go along with
 * them.
 */
#include "studio/coloring/pages/Sketch.h"

#include "studio/coloring/Desk.h"
#include "studio/kit/art/Cutouts.h"

#include <utility>

namespace studio::coloring::pages {

Sketch& Sketch::operator+=(const Sketch& above)
{
    m_layers.insert(m_layers.end(), above.m_layers.begin(), above.m_layers.end());
    return *this;
}

Sketch Sketch::at(double x, double y, double scale, double degrees) const
{
    return transformed(Matrix::placing({x, y}, scale, scale, degrees));
}

// Mirrors about x = 0 of the sketch's own coordinates, so it belongs before at(): afterwards it
// would also carry the sketch from x to -x.
Sketch Sketch::flipped() const
{
    return transformed(Matrix::scaling(-1, 1));
}

Sketch Sketch::painted(const std::vector<Color>& colors) const
{
    Sketch result = *this;
    // Counts areas only, so lines and ink use up no colour. Three areas painted with two colours
    // get the first, the second and the second again. The list must not be empty, since its last
    // index is size() - 1.
    std::size_t next = 0;
    for (Layer& layer : result.m_layers)
        if (layer.kind == Kind::Area)
            layer.color = colors[std::min(next++, colors.size() - 1)];
    return result;
}

Sketch Sketch::transformed(const Matrix& matrix) const
{
    Sketch result = *this;
    for (Layer& layer : result.m_layers)
        layer.path = layer.path.transformed(matrix);
    return result;
}

Path Sketch::Layer::on(const Path& sheet) const
{
    // An area whose bounds fit, with 1 to spare for rounding, stays whole, which keeps its curves
    // smooth; others are intersected with the sheet. The test uses the bounding rectangle, so a
    // shape that reaches the sheet's rounded corners has to round its own, as hill() does.
    const Rect inside = sheet.bounds().grown(1), extent = path.bounds();
    const bool fits = inside.contains(extent.topLeft()) && inside.contains({extent.right(), extent.bottom()});
    return kind != Kind::Area || fits ? path : intersect(path, sheet);
}

Art Sketch::Layer::ink(const Path& sheet, double lineWidth) const
{
    if (kind == Kind::Area || kind == Kind::Line)
        return stroke(on(sheet), palette::ink, lineWidth);
    return fill(path, kind == Kind::Ink ? palette::ink : palette::white);
}

void Sketch::addTo(Clip& page, const Path& sheet, double lineWidth) const
{
    int parts = 0;
    // Gathers the ink above the latest part and is laid down before the next one, so that a later
    // area covers earlier lines. An area, a line and an area give part1, its outline with the
    // line, part2 and its outline.
    Art ink;
    for (const Layer& layer : m_layers) {
        if (layer.kind == Kind::Area) {
            if (!ink.isEmpty())
                page.add(std::exchange(ink, {})).deaf();
            page.add("part" + std::to_string(++parts), strokePart(layer.on(sheet)));
        }
        ink += layer.ink(sheet, lineWidth);
    }
    page.add(ink).deaf();
}

Art Sketch::blank(const Path& sheet, double lineWidth) const
{
    Art art;
    for (const Layer& layer : m_layers) {
        if (layer.kind == Kind::Area)
            art += fill(layer.on(sheet), palette::white);
        art += layer.ink(sheet, lineWidth);
    }
    return art;
}

LineArt Sketch::regions(const Path& sheet, const LineArtStyle& style) const
{
    std::vector<Cutout> stack;
    // The names bind by position and must follow the order of the fields in Layer.
    for (const auto& [kind, path, color] : m_layers) {
        if (kind == Kind::Area)
            stack.push_back({Cutout::Kind::Area, path, color});
        else if (kind == Kind::Line)
            stack.push_back({Cutout::Kind::Line, path, style.ink});
        else
            stack.push_back({Cutout::Kind::Mark, path, kind == Kind::Ink ? palette::ink : palette::white});
    }
    return lineArt(stack, sheet, style);
}

Sketch operator+(Sketch below, const Sketch& above)
{
    return below += above;
}

Sketch area(const Path& shape)
{
    return {Sketch::Kind::Area, shape};
}

Sketch area(std::string_view pathData)
{
    return area(svg(pathData));
}

Sketch area(const Path& shape, Color color)
{
    return area(shape).painted({color});
}

Sketch area(std::string_view pathData, Color color)
{
    return area(svg(pathData), color);
}

Sketch marking(const Path& shape, const Path& host)
{
    return area(intersect(shape, host));
}

Sketch line(const Path& path)
{
    return {Sketch::Kind::Line, path};
}

Sketch line(std::string_view pathData)
{
    return line(svg(pathData));
}

Sketch inked(const Path& shape)
{
    return {Sketch::Kind::Ink, shape};
}

Sketch gleam(const Path& shape)
{
    return {Sketch::Kind::Gleam, shape};
}

Sketch eye(double x, double y, double radius)
{
    return inked(ellipse({x, y}, radius, radius * 1.15)) +
           gleam(circle({x + radius * 0.3, y - radius * 0.4}, radius * 0.36));
}

Sketch face(double eyeDistance, double eyeRadius)
{
    return eye(-eyeDistance / 2, 0, eyeRadius) + eye(eyeDistance / 2, 0, eyeRadius) +
           line(arc({0, eyeDistance * 0.12}, eyeDistance * 0.42, 35, 145));
}

Sketch paired(const Sketch& half)
{
    // The whole reflection lies above the half, and painted() reaches its areas after those of the
    // half.
    return half + half.flipped();
}

Path merged(const std::vector<Path>& shapes)
{
    // Needs at least one shape, as front() of an empty vector is undefined.
    Path whole = shapes.front();
    for (std::size_t i = 1; i < shapes.size(); ++i)
        whole = unite(whole, shapes[i]);
    return whole;
}

Path scalloped(double radius, int bumps, double bumpRadius)
{
    std::vector<Path> discs{circle({}, radius)};
    // The bumps are centred on the circle itself, so a radius of 52 with bumps of 31 reaches out
    // to 83. Multiplying by 360.0 first keeps the division from being done in integers.
    for (int i = 0; i < bumps; ++i)
        discs.push_back(circle(polar({}, radius, 360.0 * i / bumps - 90), bumpRadius));
    return merged(discs);
}

} // namespace studio::coloring::pages
