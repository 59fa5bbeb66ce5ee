#pragma once

#include "platform/raster/PixelRect.h"
#include "platform/render/Image.h"

#include <vector>

namespace platform {

/// Keeps a picture of the stage up to date, painting only what has changed since the last frame.
class Renderer {
public:
    static constexpr std::size_t defaultCacheBudget = 20 << 20;

    /// `view` leads from the stage to the pixels of the frame.
    Renderer(int width, int height, const Matrix& view = {}, std::size_t cacheBudget = defaultCacheBudget);
    ~Renderer();

    /// Returns the areas that it painted.
    std::vector<PixelRect> paint(const Node& stage);
    /// Whether `paint` may have anything to do.
    bool isBehind(const Node& stage) const;

    /// Keeping the picture across the next `paint` costs a copy of it.
    Image frame() const;
    std::size_t cachedBytes() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform
