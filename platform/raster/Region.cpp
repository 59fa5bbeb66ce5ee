#include "platform/raster/Region.h"

#include <algorithm>

namespace platform {
namespace {

int downTo(int value, int step)
{
    return value - ((value % step) + step) % step;
}

int upTo(int value, int step)
{
    return downTo(value + step - 1, step);
}

/// The stretches of a row of pixels that the boxes cover, from left to right.
struct Band {
    int top;
    int bottom;
    std::vector<std::pair<int, int>> spans;
};

} // namespace

std::vector<PixelRect> unionOf(const std::vector<PixelRect>& boxes, int cellWidth, int cellHeight)
{
    std::vector<PixelRect> grown;
    grown.reserve(boxes.size());
    std::vector<int> edges;
    for (const PixelRect& box : boxes) {
        if (box.isEmpty())
            continue;
        grown.push_back({downTo(box.left, cellWidth), downTo(box.top, cellHeight), upTo(box.right, cellWidth),
                         upTo(box.bottom, cellHeight)});
        edges.push_back(grown.back().top);
        edges.push_back(grown.back().bottom);
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::ranges::sort(grown, {}, &PixelRect::top);

    std::vector<PixelRect> result;
    // The boxes of the band above, which grow downwards for as long as the bands below have the same spans.
    std::size_t open = 0;
    Band above{0, 0, {}};
    // The boxes that cover the band, from left to right.
    std::vector<PixelRect> covering;
    std::size_t next = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        Band band{edges[i], edges[i + 1], {}};
        std::erase_if(covering, [&band](const PixelRect& box) { return box.bottom <= band.top; });
        for (; next < grown.size() && grown[next].top <= band.top; ++next)
            covering.insert(std::ranges::upper_bound(covering, grown[next].left, {}, &PixelRect::left), grown[next]);
        for (const PixelRect& box : covering) {
            if (!band.spans.empty() && box.left <= band.spans.back().second)
                band.spans.back().second = std::max(band.spans.back().second, box.right);
            else
                band.spans.emplace_back(box.left, box.right);
        }
        if (band.top == above.bottom && band.spans == above.spans) {
            for (std::size_t each = open; each < result.size(); ++each)
                result[each].bottom = band.bottom;
        } else {
            open = result.size();
            for (const auto& [left, right] : band.spans)
                result.push_back({left, band.top, right, band.bottom});
        }
        above = std::move(band);
    }
    return result;
}

} // namespace platform
