#pragma once

#include "platform/display/Node.h"
#include "platform/render/Image.h"

namespace platform {

/// A picture made of pixels, one to the unit, with its top-left corner at the origin.
class Bitmap : public Node {
public:
    static std::shared_ptr<Bitmap> make(Image image) { return std::shared_ptr<Bitmap>(new Bitmap(std::move(image))); }

    const Image& image() const { return m_image; }

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.map(extent()); }
    bool covers(Point local) const override { return extent().contains(local); }

private:
    explicit Bitmap(Image image) : Node(Kind::Bitmap), m_image(std::move(image)) {}
    Rect extent() const { return {0, 0, double(m_image.width()), double(m_image.height())}; }

    Image m_image;
};

} // namespace platform
