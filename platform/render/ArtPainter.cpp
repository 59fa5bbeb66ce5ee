#include "platform/render/ArtPainter.h"

#include "platform/display/Bitmap.h"
#include "platform/raster/Picture.h"
#include "platform/render/QtConvert.h"

#include <QPainter>

namespace platform {
namespace {

/// Smooth scaling looks at four pixels only, so a picture shown at under half its size is halved beforehand.
int reducedSide(int side, double scale)
{
    for (; scale < 0.5 && side > 1; scale *= 2)
        side = (side + 1) / 2;
    return side;
}

Image tinted(const Image& image, const Tint& tint)
{
    if (tint.amount == 0)
        return image;
    QImage pixels = image.pixels();
    QPainter painter(&pixels);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(pixels.rect(), toQt(tint.color.withAlpha(tint.amount)));
    painter.end();
    return Image(std::move(pixels));
}

} // namespace

void ArtPainter::draw(const Canvas& canvas, const DrawItem& item, unsigned alpha)
{
    if (item.kind == DrawItem::Kind::Shape)
        drawShape(canvas, item, alpha);
    else
        drawBitmap(canvas, item, alpha);
}

bool ArtPainter::isOneCoat(const DrawItem& item)
{
    if (item.kind != DrawItem::Kind::Shape)
        return true;
    const std::vector<Figure>& figures = item.as<ShapeData>().figures();
    return figures.size() == 1 && !(figures.front().fill && figures.front().stroke);
}

PixelRect ArtPainter::extentOf(const DrawItem& item)
{
    const bool isShape = item.kind == DrawItem::Kind::Shape;
    return pixelsOf(isShape ? item.as<ShapeData>().bounds() : item.as<Bitmap>().localBounds(), item.matrix);
}

void ArtPainter::forgetDeadArt()
{
    std::erase_if(m_preparations, [](const auto& entry) { return entry.second.art.expired(); });
}

ArtPainter::Preparation& ArtPainter::preparationOf(const DrawItem& item)
{
    Preparation& preparation = m_preparations[item.art.get()];
    preparation.art = item.art;
    return preparation;
}

void ArtPainter::drawShape(const Canvas& canvas, const DrawItem& item, unsigned alpha)
{
    const auto& shape = item.as<ShapeData>();
    for (std::size_t i = 0; i < shape.figures().size(); ++i) {
        const Figure& figure = shape.figures()[i];
        const Canvas part = canvas.within(pixelsOf(shape.boundsOf(i), item.matrix));
        if (part.area().isEmpty())
            continue;
        if (figure.fill)
            m_filler.fill(part, figure.path, item.matrix, *figure.fill, item.ink, alpha);
        if (figure.stroke && figure.stroke->width > 0)
            m_filler.fill(part, strokeOutline(item, i), item.matrix, figure.stroke->color, item.ink, alpha);
    }
}

const Path& ArtPainter::strokeOutline(const DrawItem& item, std::size_t index)
{
    const std::vector<Figure>& figures = item.as<ShapeData>().figures();
    auto& outlines = preparationOf(item).strokeOutlines;
    outlines.resize(figures.size());
    if (!outlines[index]) {
        const auto& [path, fill, stroke] = figures[index];
        outlines[index] = path.bounds().isNull() && !path.isEmpty()
                              ? Path::circle(path.points().front(), stroke->width / 2)
                              : fromQt(QPainterPathStroker(toQt(*stroke)).createStroke(toQt(path)));
    }
    return *outlines[index];
}

void ArtPainter::drawBitmap(const Canvas& canvas, const DrawItem& item, unsigned alpha)
{
    const Image& original = item.as<Bitmap>().image();
    const QImage& shown = picture(item).pixels();
    const Matrix toOriginal =
        Matrix::scaling(double(original.width()) / shown.width(), double(original.height()) / shown.height());
    Picture(reinterpret_cast<const Pixel*>(shown.constBits()), shown.width(), shown.height())
        .drawOn(canvas, item.matrix * toOriginal, alpha);
}

const Image& ArtPainter::picture(const DrawItem& item)
{
    const Image& original = item.as<Bitmap>().image();
    const int width = reducedSide(original.width(), std::hypot(item.matrix.a, item.matrix.b));
    const int height = reducedSide(original.height(), std::hypot(item.matrix.c, item.matrix.d));
    Preparation& prepared = preparationOf(item);
    if (prepared.picture.width() != width || prepared.picture.height() != height ||
        prepared.pictureTint != item.ink.tint) {
        prepared.picture = tinted(original.scaled(width, height), item.ink.tint);
        prepared.pictureTint = item.ink.tint;
    }
    return prepared.picture;
}

} // namespace platform
