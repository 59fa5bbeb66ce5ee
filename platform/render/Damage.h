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
        /// From back to front, counting from 1.
        std::size_t place;
        PixelRect box;
        StrokeProgress strokes;
        bool isStillThere = false;
    };

    void addNewStrokes(const DrawItem& item, const StrokeProgress& before);
    void add(PixelRect area);

    PixelRect m_frame;
    /// In the order of their fingerprints.
    std::vector<Trace> m_traces;
    /// What has changed, in boxes that may overlap.
    std::vector<PixelRect> m_areas;
};

} // namespace platform
