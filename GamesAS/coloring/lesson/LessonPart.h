#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::coloring {

/// Where the whole drawing stands, and how large.
struct Framing {
    Point position;
    double scale = 1;
};

/// One step of a drawing: its guide, the area that takes the strokes, and the checkpoints that they must pass.
class LessonPart {
public:
    /// The hint is a hand that traces the guide; it shows nothing on its first frame.
    LessonPart(ClipPtr clip, ClipPtr hint);

    const ClipPtr& clip() const { return m_clip; }
    const ClipPtr& area() const { return m_area; }

    /// Shows it with its guide above the strokes that it has already.
    void offer();
    /// Presses fall through a part that is not being drawn, to the one that is.
    void takePresses(bool takes);
    /// A stroke of colour will cover the guide, and one of the eraser lie beneath it.
    void beginStroke(bool erases);
    void markCheckpointsUnder(const Node& hitClip);
    bool isTraced() const { return m_unmarked.empty(); }
    /// Plays the hint, which is away while the child draws.
    void showTheWay();
    /// Takes the guide away.
    void finish();
    /// Hides it with its strokes, until it is offered again.
    void putAway();
    /// It has been finished or skipped once.
    bool isVisited() const { return m_visited; }

    Framing framing;

private:
    ClipPtr m_clip;
    ClipPtr m_area;
    ClipPtr m_outline;
    ClipPtr m_hint;
    std::vector<ClipPtr> m_unmarked;
    bool m_visited = false;
};

} // namespace pipkinvale::coloring
