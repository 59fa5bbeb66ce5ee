/*
 * Reads JPEG and PNG bytes into pixels, and scales and encodes them, through Qt. Whatever the
 * source, the constructor brings the pixels to one of two 32-bit formats and puts them behind a
 * shared const pointer. The other methods read them through `pixels()`, which also serves an image
 * that has none.
 */
#include "platform/render/Image.h"

#include "platform/render/QtConvert.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace platform {
namespace {

std::string encode(const QImage& image, const char* format, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return buffer.data().toStdString();
}

} // namespace

Image::Image(QImage pixels)
{
    pixels.convertTo(pixels.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    m_pixels = std::make_shared<const QImage>(std::move(pixels));
}

std::optional<Image> Image::decode(std::string_view bytes, int longestSide, int widest)
{
    const char* format = bytes.starts_with("\x89PNG") ? "png" : bytes.starts_with("\xFF\xD8") ? "jpeg" : nullptr;
    if (!format)
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes.data(), int(bytes.size()));
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // The size comes from the header, so a picture that is too large is turned down before its
    // pixels are decoded.
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > longestSide)
        return std::nullopt;
    // The height follows the width and may round to nothing: 4000 by 2 at a `widest` of 1000 gives
    // 1000 by 0, which `expandedTo` lifts to 1000 by 1.
    if (size.width() > widest)
        reader.setScaledSize(size.scaled(widest, size.height(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    QImage pixels = reader.read();
    if (pixels.isNull())
        return std::nullopt;
    return Image(std::move(pixels));
}

int Image::width() const
{
    return pixels().width();
}

int Image::height() const
{
    return pixels().height();
}

Color Image::pixel(int x, int y) const
{
    return fromQt(pixels().pixelColor(x, y));
}

Image Image::scaled(int width, int height) const
{
    return Image(pixels().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

std::string Image::toJpeg(int quality) const
{
    return encode(pixels(), "jpeg", quality);
}

std::string Image::toPng() const
{
    return encode(pixels(), "png", -1);
}

const QImage& Image::pixels() const
{
    static const QImage none;
    return m_pixels ? *m_pixels : none;
}

} // namespace platform
