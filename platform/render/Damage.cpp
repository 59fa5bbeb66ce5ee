#include "platform/render/Damage.h"

#include "platform/raster/Region.h"

#include <functional>
#include <numeric>

namespace platform {
namespace {

/// Each area costs a walk through the draw list, and art that is filled anew is traced once for each area that it
/// meets. So areas are whole cells of 8 pixels, or of more where that would make too many.
constexpr int smallestCell = 8;
constexpr int largestCell = 64;
constexpr std::size_t mostAreas = 96;
/// Finding the union takes a time that grows with the square of the changes. When a whole screen changes, the box
/// around them all costs little more to paint.
constexpr std::size_t mostChanges = 400;

std::vector<PixelRect> areasFor(const std::vector<PixelRect>& changes)
{
    if (changes.size() > mostChanges)
        return {std::accumulate(changes.begin(), changes.end(), PixelRect{}, std::mem_fn(&PixelRect::united))};
    std::vector<PixelRect> areas;
    for (int cell = smallestCell; cell <= largestCell; cell *= 2)
        if ((areas = unionOf(changes, cell, cell)).size() <= mostAreas)
            break;
    return areas;
}

} // namespace

std::vector<PixelRect> Damage::causedBy(const DrawList& list)
{
    std::vector<Trace> traces;
    traces.reserve(m_traces.size());
    std::size_t lastPlace = 0;
    forEachLeaf(list, [&](const DrawItem& item) {
        const bool isStrokes = item.kind == DrawItem::Kind::Strokes;
        traces.push_back({item.fingerprint, traces.size() + 1, item.box,
                          isStrokes ? StrokeProgress::of(item.as<StrokeLayer>()) : StrokeProgress{}});
        const auto before = std::ranges::lower_bound(m_traces, item.fingerprint, {}, &Trace::fingerprint);
        // An item that has passed others counts as gone and come anew.
        if (before == m_traces.end() || before->fingerprint != item.fingerprint || before->place <= lastPlace)
            return add(item.box);
        before->isStillThere = true;
        lastPlace = before->place;
        if (isStrokes)
            addNewStrokes(item, before->strokes);
    });
    for (const Trace& trace : m_traces)
        if (!trace.isStillThere)
            add(trace.box);

    std::ranges::sort(traces, {}, &Trace::fingerprint);
    m_traces = std::move(traces);
    std::vector<PixelRect> areas = areasFor(m_areas);
    m_areas.clear();
    for (PixelRect& area : areas)
        area = area.intersected(m_frame);
    std::erase_if(areas, &PixelRect::isEmpty);
    return areas;
}

void Damage::addNewStrokes(const DrawItem& item, const StrokeProgress& before)
{
    const auto& layer = item.as<StrokeLayer>();
    before.forEachNewPiece(layer, [&](std::size_t line, Point from, Point to) {
        const double radius = StrokeRaster::radiusOf(layer.lines()[line], item.matrix);
        const PixelRect reach = StrokeRaster::reachOf(item.matrix.map(from), item.matrix.map(to), radius);
        add(reach.moved(item.originX, item.originY).intersected(item.box));
    });
}

void Damage::add(PixelRect area)
{
    if (!area.isEmpty())
        m_areas.push_back(area);
}

} // namespace platform
