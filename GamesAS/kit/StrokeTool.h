#pragma once

#include "platform/display/StrokeLayer.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

struct Pen {
    Color color;
    /// In the units of the surface. A pen without width leaves no mark.
    double width = 0;
    /// Whether a press without a move leaves a dot.
    bool dots = false;
};

/// One line from a press to the release, in the coordinates of its surface.
struct Stroke {
    Pen pen;
    /// The first is where it began.
    std::vector<Point> points;
};

/// The layer that holds a surface's strokes. The first call lays it over the surface's children. It catches no touches.
StrokeLayerPtr strokesOn(const ClipPtr& surface);
void drawStroke(const ClipPtr& surface, const Stroke& stroke);
/// Leaves the surface's own art.
void wipeStrokes(const ClipPtr& surface);

/// Free-hand drawing. A stroke belongs to the surface on which it began, and follows the finger anywhere on the stage.
class StrokeTool {
public:
    /// Positions are on the stage. All but `pen` may be empty.
    struct Setup {
        /// Asked at each press.
        std::function<Pen(const ClipPtr& surface)> pen;
        std::function<void(const ClipPtr& surface, Point finger)> onBegin;
        std::function<void(Point finger)> onMove;
        std::function<void(const ClipPtr& surface, const Stroke& stroke)> onEnd;
    };

    /// Closing `owner` ends a stroke under way without `onEnd`.
    StrokeTool(Scope& owner, Setup setup) : m_setup(std::move(setup)), m_following(owner) {}

    /// Presses on the surface begin strokes for as long as `scope` is open.
    void drawOn(Scope& scope, const ClipPtr& surface);
    /// Ends a stroke under way, as the release would.
    void finish();
    bool isDrawing() const { return m_release.isActive(); }

private:
    void begin(const ClipPtr& surface, Point finger);
    void extend(Point finger);
    void mark();

    Setup m_setup;
    Handle m_release;
    ClipPtr m_surface;
    Stroke m_stroke;
    /// How many points of the stroke its surface shows.
    std::size_t m_marked = 0;
    Scope m_following;
};

} // namespace pipkinvale
