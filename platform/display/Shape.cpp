/*
 * Shapes hold their art through a pointer to const data, so art is replaced whole, and
 * contentChanged() follows each replacement.
 */
#include "platform/display/Shape.h"

namespace platform {

std::shared_ptr<Shape> Shape::make(std::shared_ptr<const ShapeData> data)
{
    // The constructor is protected, so std::make_shared could not call it.
    return std::shared_ptr<Shape>(new Shape(Kind::Shape, std::move(data)));
}

std::shared_ptr<Shape> Shape::filled(Path path, Color color)
{
    return make(std::make_shared<ShapeData>(std::vector{Figure{std::move(path), color}}));
}

void Shape::setData(std::shared_ptr<const ShapeData> data)
{
    m_data = std::move(data);
    contentChanged();
}

} // namespace platform
