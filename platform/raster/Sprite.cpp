/*
 * Turns a drawn picture into rows of runs, and draws those runs back onto canvases. The
 * constructor has the picture drawn strip by strip, and `addRow` splits each row into plain runs,
 * which hold their colour, and mixed runs, which point into `m_pixels`. Clear stretches may be
 * left out altogether, so a gap between runs is transparent. Each row also records its longest
 * opaque stretch, which is all that `hides` consults. `stacked` joins finished sprites by shifting
 * their indices.
 */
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
    // Grows to the right only: a width of 10 becomes 12. `widest` is itself a multiple of four, so
    // rounding never carries a permitted width past it, and run ends still fit their 15 bits.
    box.right = box.left + (box.width() + quadSize - 1) / quadSize * quadSize;
    return box;
}

/// How many pixels equal the first, in whole quads.
int countEqual(const Pixel* pixels, int available)
{
    // Zero if the first four pixels differ among themselves. `available` must be a multiple of
    // four, or the last load would read beyond the row.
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
        // `m_rows` is indexed by the distance from the box's top, so rows must be added from the
        // top down without a gap.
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
        // Taken before anything of this band is added. After 10 runs and 40 pixels, a row's first
        // run 3 becomes 13 and a mixed run's start 8 becomes 48.
        const auto firstRun = std::uint32_t(whole.m_runs.size()), firstPixel = std::uint32_t(whole.m_pixels.size());
        for (Row row : band.m_rows) {
            row.firstRun += firstRun;
            whole.m_rows.push_back(row);
        }
        for (Run run : band.m_runs) {
            // The value of a plain run is a colour, not an index, and must stay as it is.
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
    for (int x = 0, count, width = m_box.width(); x < width; x += count, pixels += count) {
        count = countEqual(pixels, width - x);
        // Clear pixels outside a mixed run count as plain from one quad on, since they cost
        // nothing to skip. Inside one, a short clear gap is kept as pixels rather than splitting
        // the run.
        const bool isPlain = count >= shortestPlainRun || (count > 0 && *pixels == 0 && !inMixedRun);
        // A quad of unequal pixels gives a count of 0; it is taken whole, which also keeps the
        // loop moving.
        count = std::max(count, quadSize);
        if (isPlain && *pixels != 0) {
            m_runs.push_back({std::uint16_t(x), std::uint16_t(x + count), true, *pixels});
        } else if (!isPlain) {
            // A mixed run starts empty and grows by each further stretch. Its pixels stay together
            // in `m_pixels`, because nothing else is added there meanwhile.
            if (!inMixedRun)
                m_runs.push_back({std::uint16_t(x), std::uint16_t(x), false, std::uint32_t(m_pixels.size())});
            m_runs.back().right = std::uint16_t(m_runs.back().right + count);
            m_pixels.insert(m_pixels.end(), pixels, pixels + count);
        }
        inMixedRun = !isPlain;
    }
    // Reads from the row's first run to the end of `m_runs`, so it must come after this row's runs
    // and before those of the next.
    findOpaqueStretch(row);
    m_rows.push_back(row);
}

void Sprite::findOpaqueStretch(Row& row) const
{
    // Pixel by pixel within mixed runs: a backdrop's soft edge must not cost it the opaque pixels beside it.
    int left = 0, right = 0;
    // Lengthens the current stretch if `from` continues it, and otherwise starts anew. An opaque
    // run from 0 to 20, followed by a mixed run whose first two pixels are opaque, gives 0 to 22.
    // Of equally long stretches the leftmost stays.
    const auto extend = [&](int from, int to) {
        if (from != right)
            left = from;
        right = to;
        if (right - left > row.opaqueRight - row.opaqueLeft) {
            row.opaqueLeft = std::uint16_t(left);
            row.opaqueRight = std::uint16_t(right);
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
    const int left = area.left - m_box.left, right = area.right - m_box.left;
    for (int y = area.top; y < area.bottom; ++y) {
        const auto index = std::size_t(y - m_box.top);
        const Run *run = m_runs.data() + m_rows[index].firstRun, *const end = m_runs.data() + endRunOf(index);
        // Runs lie from left to right without overlapping, so a binary search can skip those that
        // end before the area.
        if (left > 0)
            run = std::partition_point(run, end, [left](const Run& each) { return each.right <= left; });
        for (; run != end && run->left < right; ++run) {
            // For a run from 8 to 24 and an area from 12 to 20, this draws 8 pixels, starting 4
            // into the run.
            const int from = std::max<int>(run->left, left), count = std::min<int>(run->right, right) - from;
            Pixel* const row = canvas.at(m_box.left + from, y);
            if (run->isPlain)
                blendRow(row, count, alpha == opaque ? run->value : faded(run->value, alpha));
            else
                blendRow(row, count, &m_pixels[run->value + std::uint32_t(from - run->left)], alpha);
        }
    }
}

bool Sprite::hides(const PixelRect& area) const
{
    // True is certain, but false is not proof of a see-through pixel: the area may lie in a
    // shorter opaque stretch that the row does not record.
    const int left = area.left - m_box.left, right = area.right - m_box.left;
    // Checked first, since the rows taken below exist only for an area inside the box.
    return m_box.contains(area) &&
           std::ranges::all_of(std::span(m_rows).subspan(std::size_t(area.top - m_box.top), std::size_t(area.height())),
                               [&](const Row& row) { return row.opaqueLeft <= left && row.opaqueRight >= right; });
}

std::uint32_t Sprite::endRunOf(std::size_t row) const
{
    // The last row has no successor, so its runs end with the whole list.
    return row + 1 < m_rows.size() ? m_rows[row + 1].firstRun : std::uint32_t(m_runs.size());
}

std::size_t Sprite::bytes() const
{
    return std::span(m_rows).size_bytes() + std::span(m_runs).size_bytes() + std::span(m_pixels).size_bytes();
}

} // namespace platform
