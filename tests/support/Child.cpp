/*
 * Plays a child with one finger: finds visible clips, looks for a point where a node can be
 * touched, and sends presses, moves and releases to the app's input. The app moves on through
 * m_step, which runs after each input and while waiting, so its reaction can be seen when a call
 * returns. m_finger keeps the last position, which slideTo starts from and lift releases at, so a
 * press has to come first. What cannot be done in time throws Stuck.
 */
#include "tests/support/Child.h"

namespace pipkinvale {
namespace {

constexpr int finger = 0;
constexpr Duration tapTime = 50ms;
constexpr Duration timeToSlideOneScreenHeight = 700ms;
/// How many points along each side of a node are tried.
constexpr int probes = 17;

void collect(const Clip& parent, const std::function<bool(const ClipPtr&)>& test, std::vector<ClipPtr>& found)
{
    for (const ClipPtr& clip : parent.clips()) {
        // A hidden clip is left out with everything inside it. A parent is found before its
        // children, and siblings in the order of the list.
        if (!clip->isVisible())
            continue;
        if (test(clip))
            found.push_back(clip);
        collect(*clip, test, found);
    }
}

std::string quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

} // namespace

std::vector<ClipPtr> Child::seeAll(const std::function<bool(const ClipPtr&)>& test)
{
    std::vector<ClipPtr> found;
    collect(stage(), test, found);
    return found;
}

ClipPtr Child::see(const std::string& name)
{
    const std::vector<ClipPtr> found = seeAll([&](const ClipPtr& clip) { return clip->name() == name; });
    // Of several clips with the name, the one found last is taken.
    return found.empty() ? nullptr : found.back();
}

std::optional<Point> Child::reach(const NodePtr& node)
{
    // Only the part of the node on the screen is searched.
    const Rect box = node->stageBounds().intersected(stage().screen());
    if (!node->isShowing() || box.isNull())
        return std::nullopt;
    // Points are the middles of 17 by 17 cells. As 17 is odd, one of them is the centre of the
    // box: (8 + 0.5) / 17 is one half.
    std::vector<Point> points;
    for (int row = 0; row < probes; ++row)
        for (int column = 0; column < probes; ++column)
            points.push_back({box.x + box.width * (column + 0.5) / probes, box.y + box.height * (row + 0.5) / probes});
    // The nearest to the centre come first, so a touch lands off centre only if the centre is
    // covered or not part of the node.
    std::ranges::stable_sort(points, {}, [&](Point point) { return distance(point, box.centre()); });
    for (Point point : points)
        if (const NodePtr hit = stage().nodeAt(point); hit && hit->isInside(*node))
            return point;
    return std::nullopt;
}

void Child::wait(Duration time)
{
    waitUpTo(time, [] { return false; });
}

bool Child::waitUpTo(Duration limit, const std::function<bool()>& condition)
{
    // The condition is checked before the first step, so one that already holds takes no time. The
    // millisecond less allows for rounding: with steps of 20 ms, a limit of 100 ms ends after five
    // steps even if their sum falls just short.
    for (const Duration end = now() + limit - 1ms; !condition(); m_step())
        if (now() >= end)
            return false;
    return true;
}

void Child::waitFor(const std::string& what, const std::function<bool()>& condition, Duration limit)
{
    if (!waitUpTo(limit, condition))
        throw Stuck("Waited in vain for " + what);
}

ClipPtr Child::waitToReach(const std::string& name, Duration limit)
{
    ClipPtr found;
    // Reach is part of the search, so a covered clip does not hide another of the same name that
    // can be touched.
    const auto isInReach = [&](const ClipPtr& clip) { return clip->name() == name && reach(clip); };
    const auto look = [&] {
        const std::vector<ClipPtr> all = seeAll(isInReach);
        found = all.empty() ? nullptr : all.back();
        return found != nullptr;
    };
    waitFor(quoted(name) + " to come within reach", look, limit);
    return found;
}

void Child::waitUntilStill(const NodePtr& node)
{
    // Each check itself lets 100 ms pass. Comparing the matrix on the stage also notices movement
    // of the node's parents.
    const auto hasStayed = [&] {
        const Matrix before = node->stageMatrix();
        wait(100ms);
        return node->stageMatrix() == before;
    };
    waitFor(quoted(node->name()) + " to stand still", hasStayed);
}

void Child::tap(const NodePtr& node)
{
    press(node);
    wait(tapTime);
    lift();
}

void Child::tapAt(Point point)
{
    pressAt(point);
    wait(tapTime);
    lift();
}

void Child::drag(const NodePtr& node, Point to)
{
    const Point grip = press(node);
    // Brings the node's centre to the target, not the finger. Held at {110, 100} with its centre
    // at {100, 100}, a node meant for {300, 100} needs the finger at {310, 100}.
    slideTo(to + grip - node->stageBounds().centre());
    lift();
}

void Child::trace(const std::vector<Point>& points)
{
    // The list must hold at least one point.
    pressAt(points.front());
    for (Point point : points)
        slideTo(point);
    lift();
}

Point Child::press(const NodePtr& node)
{
    if (!node)
        throw Stuck("There is nothing to touch");
    std::optional<Point> point;
    // The condition also stores the point, so the press uses the one found at that very step.
    waitFor(quoted(node->name()) + " to come within reach", [&] { return (point = reach(node)).has_value(); });
    pressAt(*point);
    return *point;
}

void Child::pressAt(Point point)
{
    m_finger = point;
    Input::current().press(finger, point);
    m_step();
}

void Child::slideTo(Point point, std::optional<Duration> time)
{
    const Point from = m_finger;
    const Duration natural = timeToSlideOneScreenHeight * distance(from, point) / stage().size().height;
    // Half a screen's height takes 350 ms at the natural pace, rounded up to whole steps. A slide
    // to where the finger already is takes no steps, so nothing is divided by zero.
    const int steps = int(std::ceil(time.value_or(natural) / HeadlessHost::refreshInterval));
    for (int step = 1; step <= steps; ++step) {
        m_finger = lerp(from, point, double(step) / steps);
        Input::current().move(finger, m_finger);
        m_step();
    }
}

void Child::lift()
{
    Input::current().release(finger, m_finger);
    m_step();
}

void Child::admire(const std::string& moment) const
{
    if (onAdmire)
        onAdmire(moment);
}

} // namespace pipkinvale
