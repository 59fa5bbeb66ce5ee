#pragma once

#include "platform/input/Scroller.h"
#include "shell/shared/Global.h"

namespace pipkinvale {

struct ScrollSetup {
    /// Moves into the scroll area and keeps its position, which then counts from the area's corner.
    ClipPtr content;
    /// Gets the scroll area, on top.
    ClipPtr container;
    /// Where it lies in the container. Unseen, it catches touches, so that gaps in the content drag too.
    Rect area;
    Axis axis = Axis::Horizontal;
    /// What stays in sight, from the area's corner. By default the whole area.
    std::optional<Rect> viewport;
    double start = 0;
    /// How far the content reaches from its origin. By default it is measured.
    std::optional<double> extent;
};

/// Layout by fractions of the screen, chance and scroll areas.
class Utilities {
public:
    /// Each makes one side that fraction of the screen's, and keeps the aspect ratio.
    static void scalingHeight(const NodePtr& node, double fraction) { Global::metrics().scalingheight(node, fraction); }
    static void scalingwidth(const NodePtr& node, double fraction) { Global::metrics().scalingwidth(node, fraction); }
    /// In the parent's units.
    static void placing(const NodePtr& node, double x, double y) { node->setPosition({x, y}); }
    /// On a point of the stage, however deep it lies.
    static void placeOnStage(const NodePtr& node, Point point) { node->setPosition(node->parent()->fromStage(point)); }

    /// Sizes by a fraction of the screen's height and places, in one: `layOut(monster, 0.6, Global::at(0.7, 0.5))`.
    static void layOut(const NodePtr& node, double heightFraction, Point position);
    /// Lays out a background: centred, and a little higher than the screen so that no seam shows.
    static void fillScreen(const NodePtr& node, double heightFraction = 1.01);

    /// Both ends included.
    static int randomRange(int min, int max) { return dice().range(min, max); }
    /// The same rule, min + ⌊r × (max − min + 1)⌋ for r from 0 up to 1: for fractional ends, min plus a whole number.
    static double randomRange(double min, double max);
    /// Stops the clip on one of its frames, by chance.
    static void stopOnAnyFrame(const ClipPtr& clip) { clip->gotoAndStop(randomRange(1, clip->totalFrames())); }
    template <class List>
    static List& ShuffleArray(List& list)
    {
        dice().shuffle(list);
        return list;
    }

    /// A box that is unseen, and catches touches.
    static NodePtr touchCatcher(const Rect& box);

    /// Closing `owner` takes the scroll area out of its container, and the content out of the area.
    static std::shared_ptr<Scroller> addScroll(Scope& owner, const ScrollSetup& setup);
};

} // namespace pipkinvale
