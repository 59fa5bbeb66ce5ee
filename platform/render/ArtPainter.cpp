/*
 * Draws one shape or bitmap at a time, in two phases. Preparing works out stroke outlines and
 * shrunk, tinted pictures and keeps them in a map by the art's address. Drawing reads that map
 * without changing it, which is why several threads may draw between preparations. Where nothing
 * fitting is kept, drawing works out the same thing through the same helpers and drops it
 * afterwards, so a missing preparation costs time and not looks.
 */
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
    // Rounding up keeps a side from reaching 0, and the test of `side` ends the loop at 1 even for
    // a scale of 0. A side of 100 at scale 0.2 goes to 50 (0.4) and then to 25 (0.8), where it
    // stops.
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
    // The color lands in proportion to the opacity already there, so transparent parts of the
    // picture stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(pixels.rect(), toQt(tint.color.withAlpha(tint.amount)));
    painter.end();
    return Image(std::move(pixels));
}

/// The size at which a bitmap is drawn.
QSize shownSize(const DrawItem& item)
{
    const Image& original = item.as<Bitmap>().image();
    return {reducedSide(original.width(), std::hypot(item.matrix.a, item.matrix.b)),
            reducedSide(original.height(), std::hypot(item.matrix.c, item.matrix.d))};
}

/// The region that a stroke along the path covers.
Path outlineOf(const Path& path, const Stroke& stroke)
{
    // A path that is a mere point has no length to stroke, so it becomes a dot: a width of 8 gives
    // a circle of radius 4.
    return path.bounds().isNull() && !path.isEmpty()
               ? Path::circle(path.points().front(), stroke.width / 2)
               : fromQt(QPainterPathStroker(toQt(stroke)).createStroke(toQt(path)));
}

} // namespace

void ArtPainter::prepare(const DrawItem& item)
{
    if (item.kind == DrawItem::Kind::Shape) {
        const std::vector<Figure>& figures = item.as<ShapeData>().figures();
        if (std::ranges::none_of(figures,
                                 [](const Figure& figure) { return figure.stroke && figure.stroke->width > 0; }))
            return;
        // Outlines are in the shape's own coordinates, so they stay good when the item's matrix
        // changes, and each is made once.
        auto& outlines = preparationOf(item).strokeOutlines;
        outlines.resize(figures.size());
        for (std::size_t i = 0; i < figures.size(); ++i)
            if (const auto& [path, fill, stroke] = figures[i]; stroke && stroke->width > 0 && !outlines[i])
                outlines[i] = outlineOf(path, *stroke);
    } else {
        const Image& original = item.as<Bitmap>().image();
        const QSize size = shownSize(item);
        Preparation& prepared = preparationOf(item);
        // Sizes go by halves, so a bitmap 100 pixels wide keeps its picture of 50 at every scale
        // from 0.25 to just under 0.5.
        if (prepared.picture.width() != size.width() || prepared.picture.height() != size.height() ||
            prepared.pictureTint != item.ink.tint) {
            prepared.picture = tinted(original.scaled(size.width(), size.height()), item.ink.tint);
            prepared.pictureTint = item.ink.tint;
        }
    }
}

void ArtPainter::draw(const Canvas& canvas, const DrawItem& item, unsigned alpha, PathFiller& filler) const
{
    if (item.kind == DrawItem::Kind::Shape)
        drawShape(canvas, item, alpha, filler);
    else
        drawBitmap(canvas, item, alpha);
}

bool ArtPainter::isOneCoat(const DrawItem& item)
{
    if (item.kind != DrawItem::Kind::Shape)
        return true;
    const std::vector<Figure>& figures = item.as<ShapeData>().figures();
    // The fill and the stroke of a figure overlap, as several figures may, and fading each by
    // itself would let the lower one show through.
    return figures.size() == 1 && !(figures.front().fill && figures.front().stroke);
}

PixelRect ArtPainter::extentOf(const DrawItem& item)
{
    const bool isShape = item.kind == DrawItem::Kind::Shape;
    return pixelsOf(isShape ? item.as<ShapeData>().bounds() : item.as<Bitmap>().localBounds(), item.matrix);
}

void ArtPainter::forgetDeadArt()
{
    // This must run before anything is prepared: new art can get the address of art that has died,
    // and would then find the old outlines there.
    std::erase_if(m_preparations, [](const auto& entry) { return entry.second.art.expired(); });
}

ArtPainter::Preparation& ArtPainter::preparationOf(const DrawItem& item)
{
    Preparation& preparation = m_preparations[item.art.get()];
    preparation.art = item.art;
    return preparation;
}

const ArtPainter::Preparation* ArtPainter::preparedFor(const DrawItem& item) const
{
    // `find` adds no entry, unlike the `[]` in `preparationOf`, so many threads may look things up
    // at once.
    const auto found = m_preparations.find(item.art.get());
    return found == m_preparations.end() ? nullptr : &found->second;
}

void ArtPainter::drawShape(const Canvas& canvas, const DrawItem& item, unsigned alpha, PathFiller& filler) const
{
    const auto& shape = item.as<ShapeData>();
    const Preparation* prepared = preparedFor(item);
    for (std::size_t i = 0; i < shape.figures().size(); ++i) {
        const Figure& figure = shape.figures()[i];
        const Canvas part = canvas.within(pixelsOf(shape.boundsOf(i), item.matrix));
        if (part.area().isEmpty())
            continue;
        if (figure.fill)
            filler.fill(part, figure.path, item.matrix, *figure.fill, item.ink, alpha);
        if (figure.stroke && figure.stroke->width > 0) {
            const bool isKept = prepared && i < prepared->strokeOutlines.size() && prepared->strokeOutlines[i];
            const Path outline = isKept ? Path() : outlineOf(figure.path, *figure.stroke);
            filler.fill(part, isKept ? *prepared->strokeOutlines[i] : outline, item.matrix, figure.stroke->color,
                        item.ink, alpha);
        }
    }
}

void ArtPainter::drawBitmap(const Canvas& canvas, const DrawItem& item, unsigned alpha) const
{
    const Image& original = item.as<Bitmap>().image();
    const QSize size = shownSize(item);
    const Preparation* prepared = preparedFor(item);
    const bool isKept = prepared && prepared->picture.width() == size.width() &&
                        prepared->picture.height() == size.height() && prepared->pictureTint == item.ink.tint;
    // Two sizes of one bitmap in a frame share one kept picture; the other is made again each time.
    const Image made = isKept ? Image() : tinted(original.scaled(size.width(), size.height()), item.ink.tint);
    const QImage& shown = (isKept ? prepared->picture : made).pixels();
    // The picture may be smaller than the bitmap, so it is first stretched back: 50 pixels that
    // stand for 200 are scaled by 4 before the item's matrix applies.
    const Matrix toOriginal =
        Matrix::scaling(double(original.width()) / shown.width(), double(original.height()) / shown.height());
    Picture(reinterpret_cast<const Pixel*>(shown.constBits()), shown.width(), shown.height())
        .drawOn(canvas, item.matrix * toOriginal, alpha);
}

} // namespace platform
