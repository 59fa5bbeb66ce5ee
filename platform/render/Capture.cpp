/*
 * Renders a node and its descendants into a new image by a plain recursive walk with QPainter,
 * without draw lists or cached sprites. Each child adds its transform and opacity to the painter's
 * state, which is restored before its next sibling.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/render/QtConvert.h"

#include <QPainter>

namespace platform {
namespace {

void paint(QPainter& painter, const ShapeData& shape)
{
    for (const Figure& figure : shape.figures()) {
        const QPainterPath path = toQt(figure.path);
        if (figure.fill)
            painter.fillPath(path, toQt(*figure.fill));
        if (figure.stroke)
            painter.strokePath(path, toQt(*figure.stroke));
    }
}

void paint(QPainter& painter, const Node& node)
{
    if (const auto* shape = dynamic_cast<const Shape*>(&node))
        paint(painter, *shape->data());
    else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node))
        painter.drawImage(0, 0, bitmap->image().pixels());
    else if (const auto* clip = dynamic_cast<const Clip*>(&node))
        for (const NodePtr& child : clip->children()) {
            if (!child->isVisible() || child->isMask())
                continue;
            painter.save();
            painter.setTransform(toQt(child->matrix()), true);
            // Opacity multiplies on the way down, so a child at 0.5 inside another at 0.5 is
            // painted at 0.25.
            painter.setOpacity(painter.opacity() * child->alpha());
            paint(painter, *child);
            painter.restore();
        }
}

} // namespace

// The node's own matrix and alpha are not applied, just `matrix` and those of its descendants.
Image Image::capture(const Node& node, int width, int height, const Matrix& matrix, Color background)
{
    QImage pixels(width, height, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(toQt(background));
    QPainter painter(&pixels);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(toQt(matrix));
    paint(painter, node);
    painter.end();
    return Image(std::move(pixels));
}

} // namespace platform
