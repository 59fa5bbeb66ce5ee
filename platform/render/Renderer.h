#pragma once

#include "platform/core/Crew.h"
#include "platform/raster/Canvas.h"
#include "platform/render/Image.h"

#include <functional>
#include <vector>

namespace platform {

/// Keeps a picture of the stage up to date, painting only what has changed since the last frame.
class Renderer {
public:
    static constexpr std::size_t defaultCacheBudget = 64 << 20;
    /// More threads than this gain little on a frame, and take cores from the rest of the device.
    static constexpr int mostHands = 4;

    /// `view` leads from the stage to the pixels of the frame, which up to `hands` threads paint.
    Renderer(int width, int height, const Matrix& view = {}, std::size_t cacheBudget = defaultCacheBudget,
             int hands = Crew::handsFor(mostHands));
    ~Renderer();

    /// Is told the areas that are about to be painted, and returns the pixels of the whole frame, which hold what the
    /// last call painted on them. A window's pixels can be painted in place so, which spares copying them.
    using Target = std::function<Canvas(const std::vector<PixelRect>& areas)>;

    /// Paints on a picture of its own. Returns the areas that it painted.
    std::vector<PixelRect> paint(const Node& stage);
    /// Paints on pixels that someone else keeps. A renderer paints on its own picture or on another's, not on both.
    std::vector<PixelRect> paint(const Node& stage, const Target& target);
    /// Whether `paint` may have anything to do.
    bool isBehind(const Node& stage) const;
    /// For pixels that have lost what was painted on them: the next paint covers the whole frame.
    void repaintAll();

    /// Of its own picture. Keeping it across the next `paint` costs a copy of it.
    Image frame() const;
    std::size_t cachedBytes() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform
