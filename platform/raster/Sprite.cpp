#include "platform/raster/Sprite.h"

#include "platform/raster/Quad.h"

#include <span>

namespace platform {
namespace {

/// Fewer equal pixels than this are quicker to draw with their neighbours than as a run of their own.
constexpr int shortestPlainRun = 4 * quadSize;

/// Every run is a whole number of quads long, which spares the drawing all odd ends.
PixelRect inWholeQuads(PixelRect box)
{
    box.right = box.left + (box.width() + quadSize - 1) / quadSize * quadSize;
    return box;
}

/// How many pixels equal the first, in whole quads.
int countEqual(const Pixel* pixels, int available)
{
    int count = 0;
    while (count < available && isZero(loadQuad(pixels + count) ^ *pixels))
        count += quadSize;
    return count;
}

} // namespace

Sprite::Sprite(const PixelRect& box, const std::function<void(const Canvas&)>& draw) : m_box(inWholeQuads(box))
{
    std::vector<Pixel> storage;
    for (const PixelRect& area : Canvas::stripsOf(m_box)) {
        const Canvas strip = Canvas::blank(storage, area);
        draw(strip);
        for (int y = area.top; y < area.bottom; ++y)
            addRow(strip.at(area.left, y));
    }
    m_rows.shrink_to_fit();
    m_runs.shrink_to_fit();
    m_pixels.shrink_to_fit();
}

Sprite Sprite::stacked(std::vector<Sprite> bands)
{
    Sprite whole;
    if (bands.empty())
        return whole;
    whole.m_box = {bands.front().m_box.left, bands.front().m_box.top, bands.front().m_box.right,
                   bands.back().m_box.bottom};
    std::size_t rows = 0, runs = 0, pixels = 0;
    for (const Sprite& band : bands) {
        rows += band.m_rows.size();
        runs += band.m_runs.size();
        pixels += band.m_pixels.size();
    }
    whole.m_rows.reserve(rows);
    whole.m_runs.reserve(runs);
    whole.m_pixels.reserve(pixels);
    for (const Sprite& band : bands) {
        const auto firstRun = std::uint32_t(whole.m_runs.size()), firstPixel = std::uint32_t(whole.m_pixels.size());
        for (Row row : band.m_rows) {
            row.firstRun += firstRun;
            row.endRun += firstRun;
            whole.m_rows.push_back(row);
        }
        for (Run run : band.m_runs) {
            run.value += run.isPlain ? 0 : firstPixel;
            whole.m_runs.push_back(run);
        }
        whole.m_pixels.insert(whole.m_pixels.end(), band.m_pixels.begin(), band.m_pixels.end());
    }
    return whole;
}

void Sprite::addRow(const Pixel* pixels)
{
    Row row{std::uint32_t(m_runs.size())};
    bool inMixedRun = false;
    for (int x = m_box.left, count; x < m_box.right; x += count, pixels += count) {
        count = countEqual(pixels, m_box.right - x);
        const bool isPlain = count >= shortestPlainRun || (count > 0 && *pixels == 0 && !inMixedRun);
        count = std::max(count, quadSize);
        if (isPlain && *pixels != 0) {
            m_runs.push_back({x, x + count, *pixels, true});
        } else if (!isPlain) {
            if (!inMixedRun)
                m_runs.push_back({x, x, std::uint32_t(m_pixels.size()), false});
            m_runs.back().right += count;
            m_pixels.insert(m_pixels.end(), pixels, pixels + count);
        }
        inMixedRun = !isPlain;
    }
    row.endRun = std::uint32_t(m_runs.size());
    findOpaqueStretch(row);
    m_rows.push_back(row);
}

void Sprite::findOpaqueStretch(Row& row) const
{
    // Pixel by pixel within mixed runs: a backdrop's soft edge must not cost it the opaque pixels beside it.
    int left = 0, right = 0;
    const auto extend = [&](int from, int to) {
        if (from != right)
            left = from;
        right = to;
        if (right - left > row.opaqueRight - row.opaqueLeft) {
            row.opaqueLeft = left;
            row.opaqueRight = right;
        }
    };
    for (const Run& run : std::span(m_runs).subspan(row.firstRun)) {
        if (run.isPlain) {
            if (alphaOf(run.value) == opaque)
                extend(run.left, run.right);
            continue;
        }
        const Pixel* pixels = &m_pixels[run.value];
        for (int x = run.left; x < run.right; ++x)
            if (alphaOf(pixels[x - run.left]) == opaque)
                extend(x, x + 1);
    }
}

void Sprite::drawOn(const Canvas& canvas, unsigned alpha) const
{
    const PixelRect area = canvas.within(m_box).area();
    for (int y = area.top; y < area.bottom; ++y) {
        const Row& row = m_rows[y - m_box.top];
        const Run *run = m_runs.data() + row.firstRun, *const end = m_runs.data() + row.endRun;
        if (area.left > m_box.left)
            run = std::partition_point(run, end, [&area](const Run& each) { return each.right <= area.left; });
        for (; run != end && run->left < area.right; ++run) {
            const int left = std::max(run->left, area.left), count = std::min(run->right, area.right) - left;
            if (run->isPlain)
                blendRow(canvas.at(left, y), count, alpha == opaque ? run->value : faded(run->value, alpha));
            else
                blendRow(canvas.at(left, y), count, &m_pixels[run->value + (left - run->left)], alpha);
        }
    }
}

bool Sprite::hides(const PixelRect& area) const
{
    return m_box.contains(area) &&
           std::ranges::all_of(std::span(m_rows).subspan(area.top - m_box.top, area.height()), [&area](const Row& row) {
               return row.opaqueLeft <= area.left && row.opaqueRight >= area.right;
           });
}

std::size_t Sprite::bytes() const
{
    return std::span(m_rows).size_bytes() + std::span(m_runs).size_bytes() + std::span(m_pixels).size_bytes();
}

} // namespace platform
