#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/StrokeRaster.h"

namespace platform {

/// Finds the parts of a frame that must be painted again, by comparing each draw list with the one before.
class Damage {
public:
    /// The first frame is damaged all over.
    explicit Damage(const PixelRect& frame) : m_frame(frame), m_areas{frame} {}

    /// Areas within the frame that do not overlap.
    std::vector<PixelRect> causedBy(const DrawList& list);
    /// The next areas are the whole frame.
    void addAll() { m_areas = {m_frame}; }

private:
    /// What is remembered of an item of the last list.
    struct Trace {
        std::uint64_t fingerprint;
        PixelRect box;
        StrokeProgress strokes;
        bool isStillThere = false;
    };

    static constexpr std::size_t nowhere = std::size_t(-1);

    /// The place of a trace with this fingerprint, or `nowhere`.
    std::size_t placeOf(std::uint64_t fingerprint);
    void addNewStrokes(const DrawItem& item, const StrokeProgress& before);
    void add(PixelRect area);

    PixelRect m_frame;
    /// From back to front.
    std::vector<Trace> m_traces;
    /// The traces' places by fingerprint, plus one, with 0 for a free slot. Made only when an item is not where the one
    /// before it leads.
    std::vector<std::uint32_t> m_places;
    bool m_hasPlaces = false;
    /// What has changed, in boxes that may overlap.
    std::vector<PixelRect> m_areas;
};

} // namespace platform
