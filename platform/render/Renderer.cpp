/*
 * Paints a stage into pixels, either again and again through a renderer or once through
 * `Image::capture`. A paint first compares revisions, then lists what shows, has the damage worked
 * out from that list, and hands both to the compositor. The state kept between paints is what lets
 * the next one cover only the areas that changed.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Compositor.h"
#include "platform/render/Damage.h"

#include <QImage>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

constexpr Color stageColor = Color::rgb(0xFFFFFF);

Canvas canvasOf(QImage& image)
{
    // The width serves as the row length because rows of 32-bit pixels have no padding. `bits()`
    // detaches an image that shares its pixels, so a copy handed out earlier keeps its look.
    return {reinterpret_cast<Pixel*>(image.bits()), image.width(), {0, 0, image.width(), image.height()}};
}

/// Asks for large pages: in small ones, the first touch of its memory is most of the time to the first frame.
QImage makeFrame(int width, int height)
{
    QImage frame(width, height, QImage::Format_RGB32);
#ifdef Q_OS_LINUX
    void* start = frame.bits();
    auto size = std::size_t(frame.sizeInBytes());
    // `madvise` needs a start on a page boundary. With pages of 4096 bytes, a start 16 bytes past
    // one moves up by 4080, and `size` shrinks by as much.
    if (std::align(std::size_t(getpagesize()), 1, start, size))
        madvise(start, size, MADV_HUGEPAGE);
#endif
    return frame;
}

} // namespace

struct Renderer::State {
    int width;
    int height;
    /// Made when it is first painted on.
    QImage frame;
    Matrix view;
    Damage damage;
    Compositor compositor;
    // Empty before the first paint and after `repaintAll`, which differs from every revision and
    // so counts as behind.
    std::optional<std::uint64_t> paintedRevision;
};

Renderer::Renderer(int width, int height, const Matrix& view, std::size_t cacheBudget, int hands)
    : m_state(new State{width, height, {}, view, Damage({0, 0, width, height}), Compositor(cacheBudget, hands)})
{
}

Renderer::~Renderer() = default;

std::vector<PixelRect> Renderer::paint(const Node& stage)
{
    return paint(stage, [this](const std::vector<PixelRect>&) {
        if (m_state->frame.isNull())
            m_state->frame = makeFrame(m_state->width, m_state->height);
        return canvasOf(m_state->frame);
    });
}

std::vector<PixelRect> Renderer::paint(const Node& stage, const Target& target)
{
    if (!isBehind(stage))
        return {};
    m_state->paintedRevision = stage.revision();
    const PixelRect frame{0, 0, m_state->width, m_state->height};
    const DrawList list = listDrawing(stage, m_state->view, frame);
    std::vector<PixelRect> areas = m_state->damage.causedBy(list);
    // Without areas the target is not called, so its pixels stay untouched.
    m_state->compositor.paint(areas.empty() ? Canvas() : target(areas), areas, list, toPixel(stageColor));
    return areas;
}

void Renderer::repaintAll()
{
    // Both steps are needed: with the old revision still noted, `paint` would return before it
    // looked at the damage.
    m_state->damage.addAll();
    m_state->paintedRevision.reset();
}

bool Renderer::isBehind(const Node& stage) const
{
    return m_state->paintedRevision != stage.revision();
}

Image Renderer::frame() const
{
    return Image(m_state->frame);
}

std::size_t Renderer::cachedBytes() const
{
    return m_state->compositor.cachedBytes();
}

Image Image::capture(const Node& node, int width, int height, const Matrix& matrix, Color background)
{
    QImage pixels(width, height,
                  background.alpha == opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    const Canvas canvas = canvasOf(pixels);
    // The compositor lives for this one picture, so there is no later frame that a cache could
    // serve.
    Compositor(0).paint(canvas, {canvas.area()}, listDrawing(node, matrix, canvas.area()), toPixel(background));
    return Image(std::move(pixels));
}

} // namespace platform
