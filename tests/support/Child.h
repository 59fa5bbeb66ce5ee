#pragma once

#include "platform/host/HeadlessHost.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The child could not go on: what it wanted to touch was out of reach, or what it waited for never came.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the app as a child does: it looks at the stage, touches the glass and waits. It never calls into a game.
/// Whatever it cannot do throws Stuck.
class Child {
public:
    explicit Child(std::function<void()> step) : m_step(std::move(step)) {}

    // Looking

    /// The showing clips that pass the test, from back to front.
    static std::vector<ClipPtr> seeAll(const std::function<bool(const ClipPtr&)>& test);
    /// The topmost showing clip of that name, or null.
    static ClipPtr see(const std::string& name);
    /// A point of the screen at which a touch lands on the node, as near to its middle as can be.
    static std::optional<Point> reach(const NodePtr& node);

    // Waiting

    void wait(Duration time);
    /// `what` completes the sentence "Waited in vain for ...".
    void waitFor(const std::string& what, const std::function<bool()>& condition, Duration limit = 30s);
    /// False when the limit passes first.
    bool waitUpTo(Duration limit, const std::function<bool()>& condition);
    /// Until a clip of that name can be touched.
    ClipPtr waitToReach(const std::string& name, Duration limit = 30s);
    void waitUntilStill(const NodePtr& node);

    // Touching. Each first waits for the node to come within reach.

    void tap(const NodePtr& node);
    void tap(const std::string& name) { tap(waitToReach(name)); }
    void tapAt(Point point);
    /// Carries the middle of the node to a point of the screen, or to the middle of another node.
    void drag(const NodePtr& node, Point to);
    void drag(const NodePtr& node, const NodePtr& onto) { drag(node, onto->stageBounds().centre()); }
    /// Presses on the first point, slides through the others and lifts on the last.
    void trace(const std::vector<Point>& points);

    // The parts of a touch, for anything else.

    Point press(const NodePtr& node);
    void pressAt(Point point);
    /// At a child's pace, unless a time is given.
    void slideTo(Point point, std::optional<Duration> time = {});
    void lift();

    /// Marks a moment worth a screenshot in the tour. Every player marks one as "middle".
    void admire(const std::string& moment = "middle") const;
    std::function<void(const std::string& moment)> onAdmire;

private:
    std::function<void()> m_step;
    Point m_finger;
};

} // namespace pipkinvale
