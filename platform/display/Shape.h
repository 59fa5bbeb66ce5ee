#pragma once

#include "platform/clip/Symbol.h"
#include "platform/display/Node.h"

namespace platform {

/// Vector art, from a clip file or drawn by code.
class Shape : public Node {
public:
    static std::shared_ptr<Shape> make(std::shared_ptr<const ShapeData> data);
    /// One filled path. With a colour of alpha 0 it is unseen and still catches touches.
    static std::shared_ptr<Shape> filled(Path path, Color color);

    const std::shared_ptr<const ShapeData>& data() const { return m_data; }
    void setData(std::shared_ptr<const ShapeData> data);

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.map(m_data->bounds()); }
    bool covers(Point local) const override { return m_data->covers(local); }

protected:
    Shape(Kind kind, std::shared_ptr<const ShapeData> data) : Node(kind), m_data(std::move(data)) {}

private:
    std::shared_ptr<const ShapeData> m_data;
};

} // namespace platform
