#pragma once

#include "platform/geometry/Color.h"
#include "platform/geometry/Geometry.h"

#include <memory>
#include <optional>
#include <string>

class QImage;

namespace platform {

class Node;

/// Immutable pixels; copies share them.
class Image {
public:
    Image() = default;
    explicit Image(QImage pixels);

    static constexpr int largestSide = 8192;

    /// From JPEG or PNG. Nothing for other bytes, or for a picture with a side longer than `longestSide`.
    /// One that is wider than `widest` is shrunk to that while it is read, which saves both time and memory.
    static std::optional<Image> decode(std::string_view bytes, int longestSide = largestSide, int widest = largestSide);

    /// Draws what is in the node, without the node's own transform and visibility, through `matrix`.
    static Image capture(const Node& node, int width, int height, const Matrix& matrix = {},
                         Color background = Color::rgb(0xFFFFFF));

    int width() const;
    int height() const;
    Color pixel(int x, int y) const;
    Image scaled(int width, int height) const;

    std::string toJpeg(int quality = 85) const;
    std::string toPng() const;

    const QImage& pixels() const;

private:
    std::shared_ptr<const QImage> m_pixels;
};

} // namespace platform
