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
    // The boxes that reach the bottom of the band above, from left to right. A span that the band below shares with
    // it lengthens its box, whatever the other spans do, so that a large change beside small ones stays one box.
    std::vector<std::size_t> open, reaching;
    int aboveBottom = 0;
    // The boxes that cover the band, from left to right.
    std::vector<PixelRect> covering;
    std::vector<std::pair<int, int>> spans;
    std::size_t next = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i], bottom = edges[i + 1];
        std::erase_if(covering, [top](const PixelRect& box) { return box.bottom <= top; });
        for (; next < grown.size() && grown[next].top <= top; ++next)
            covering.insert(std::ranges::upper_bound(covering, grown[next].left, {}, &PixelRect::left), grown[next]);
        spans.clear();
        for (const PixelRect& box : covering) {
            if (!spans.empty() && box.left <= spans.back().second)
                spans.back().second = std::max(spans.back().second, box.right);
            else
                spans.emplace_back(box.left, box.right);
        }
        if (top != aboveBottom)
            open.clear();
        reaching.clear();
        auto above = open.begin();
        for (const auto& [left, right] : spans) {
            while (above != open.end() && result[*above].left < left)
                ++above;
            if (above != open.end() && result[*above].left == left && result[*above].right == right) {
                result[*above].bottom = bottom;
                reaching.push_back(*above);
            } else {
                reaching.push_back(result.size());
                result.push_back({left, top, right, bottom});
            }
        }
        std::swap(open, reaching);
        aboveBottom = bottom;
    }
    return result;
}

} // namespace platform
