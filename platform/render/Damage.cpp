#include "platform/render/Damage.h"

#include <utility>

namespace platform {
namespace {

/// Each area costs a walk through the draw list.
constexpr std::size_t mostAreas = 96;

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
    return std::exchange(m_areas, {});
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

/// Areas that meet become one, so that what has changed lies in a single area and is drawn only once.
void Damage::add(PixelRect area)
{
    if (area.isEmpty())
        return;
    for (;;) {
        auto other = std::ranges::find_if(m_areas, [&area](const PixelRect& each) { return each.intersects(area); });
        if (other == m_areas.end() && m_areas.size() >= mostAreas)
            other = std::ranges::min_element(
                m_areas, {}, [&area](const PixelRect& each) { return each.united(area).area() - each.area(); });
        if (other == m_areas.end())
            return m_areas.push_back(area);
        if (other->contains(area))
            return;
        area = area.united(*other);
        m_areas.erase(other);
    }
}

} // namespace platform
