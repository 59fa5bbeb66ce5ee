#include "platform/render/Damage.h"

#include "platform/raster/Region.h"

#include <bit>
#include <functional>
#include <numeric>
#include <utility>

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
    // Lists mostly keep their order, so the next item is first looked for where the last one was found.
    std::size_t next = 0;
    forEachLeaf(list, [&](const DrawItem& item) {
        const bool isStrokes = item.kind == DrawItem::Kind::Strokes;
        traces.push_back(
            {item.fingerprint, item.box, isStrokes ? StrokeProgress::of(item.as<StrokeLayer>()) : StrokeProgress{}});
        const std::size_t place =
            next < m_traces.size() && m_traces[next].fingerprint == item.fingerprint ? next : placeOf(item.fingerprint);
        // An item that has passed others counts as gone and come anew.
        if (place == nowhere || place < next)
            return add(item.box);
        Trace& before = m_traces[place];
        before.isStillThere = true;
        next = place + 1;
        if (isStrokes)
            addNewStrokes(item, before.strokes);
    });
    for (const Trace& trace : m_traces)
        if (!trace.isStillThere)
            add(trace.box);

    m_traces = std::move(traces);
    m_hasPlaces = false;
    std::vector<PixelRect> areas = areasFor(m_areas);
    m_areas.clear();
    for (PixelRect& area : areas)
        area = area.intersected(m_frame);
    std::erase_if(areas, &PixelRect::isEmpty);
    return areas;
}

std::size_t Damage::placeOf(std::uint64_t fingerprint)
{
    // Fingerprints are well mixed already, so their low bits make a fair slot.
    const std::size_t mask = std::bit_ceil(m_traces.size() * 2 + 1) - 1;
    if (!std::exchange(m_hasPlaces, true)) {
        m_places.assign(mask + 1, 0);
        // Last place first, so that of two alike the one further back is what is found.
        for (std::size_t place = m_traces.size(); place-- > 0;) {
            std::size_t slot = m_traces[place].fingerprint & mask;
            while (m_places[slot] != 0 && m_traces[m_places[slot] - 1].fingerprint != m_traces[place].fingerprint)
                slot = (slot + 1) & mask;
            m_places[slot] = std::uint32_t(place + 1);
        }
    }
    for (std::size_t slot = fingerprint & mask; m_places[slot] != 0; slot = (slot + 1) & mask)
        if (const std::size_t place = m_places[slot] - 1; m_traces[place].fingerprint == fingerprint)
            return place;
    return nowhere;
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
