/*
 * Keeps an entry for each finger on the stage and turns the host's calls into events for the chain
 * of nodes under it. At most one finger is primary: besides its finger events it drives the
 * pointer, taps and drags. Pressing, moving and lifting each hit-test for a chain, let cross
 * report what was entered or left, and bubble events from the innermost node outwards. Listeners
 * run in the middle of this, so m_primary is read afresh after them, and stored chains are weak
 * while those in use hold their nodes.
 */
#include "platform/input/Input.h"

#include "platform/display/Stage.h"

#include <utility>

namespace platform {
namespace {

/// A finger that is still for this long counts as a resting hand.
constexpr Duration restingTime = 1s;
constexpr Duration slowestSwipe = 700ms;
// Fractions of the screen's height.
constexpr double tremble = 0.01;
constexpr double shortestSwipe = 0.1;

std::vector<NodePtr> chainAt(Point position)
{
    std::vector<NodePtr> chain;
    const NodePtr hit = stage().nodeAt(position);
    // Where nothing is hit the chain is the stage alone, which releasePointer recognises by its
    // size of 1.
    for (NodePtr node = hit ? hit : stage().handle(); node; node = node->parent())
        chain.push_back(node);
    return chain;
}

// A link whose node is gone locks to null, and so matches no live node.
bool holds(const std::vector<std::weak_ptr<Node>>& chain, const NodePtr& node)
{
    return std::ranges::any_of(chain, [&](const auto& link) { return link.lock() == node; });
}

std::vector<NodePtr> without(const std::vector<std::weak_ptr<Node>>& chain, const std::vector<NodePtr>& others)
{
    std::vector<NodePtr> rest;
    for (const auto& link : chain)
        if (const NodePtr node = link.lock(); node && std::ranges::count(others, node) == 0)
            rest.push_back(node);
    return rest;
}

/// Tells each node in turn; the first clip among them is the target.
void bubble(const std::vector<NodePtr>& chain, Touch kind, int finger, Point position)
{
    TouchEvent event{kind, finger, position};
    for (std::size_t i = 0; i < chain.size() && !event.target; ++i)
        event.target = chain[i]->asClip();
    for (const NodePtr& node : chain) {
        event.owner = node;
        node->listeners().forEach([&](TouchListener& listener) {
            if (listener.kind == kind)
                listener.run(event);
        });
        // Release and FingerEnd still pass an overlay, so an ancestor that follows a finger hears
        // it lift there too.
        if (node->isOverlay() && kind != Touch::Release && kind != Touch::FingerEnd)
            return;
    }
}

Point inParentOf(const Node& node, Point onStage)
{
    const ClipPtr parent = node.parent();
    return parent ? parent->fromStage(onStage) : onStage;
}

} // namespace

void Input::press(int finger, Point position)
{
    // A finger that lands again without a release is lifted first, so what it was over hears that
    // it left before the entry is overwritten.
    lift(finger, false);
    // A resting hand gives up the pointer but keeps its entry, so it goes on sending finger
    // events. m_primary is tested first because mayTakePointer dereferences it.
    if (m_primary && mayTakePointer())
        releasePointer(chainAt(m_pointer), false);

    m_fingers[finger] = {position, position, now(), position, now()};
    const Chain under = chainAt(position);
    if (!m_primary) {
        m_primary = finger;
        m_pointer = position;
        // Filled before the listeners run, so that one hearing this press can still call
        // cancelTap.
        m_pressed.assign(under.begin(), under.end());
    }
    cross(finger, under);
    bubble(under, Touch::FingerBegin, finger, position);
    if (m_primary == finger)
        bubble(under, Touch::Press, finger, position);
}

void Input::move(int finger, Point position)
{
    const auto found = m_fingers.find(finger);
    if (found == m_fingers.end() || found->second.position == position)
        return;
    Finger& moved = found->second;
    moved.position = position;
    // Measured from the resting place, not the last position, so a slow creep adds up: on a stage
    // 1000 high, steps of 4 restart the rest at the third, 12 away.
    if (distance(position, moved.restsAt) > tremble * stage().size().height) {
        moved.restsAt = position;
        moved.restsSince = now();
    }
    // Dragged nodes move first, so the hit test below finds them in their new place.
    if (m_primary == finger) {
        m_pointer = position;
        followPointer();
    }
    const Chain under = chainAt(position);
    cross(finger, under);
    bubble(under, Touch::FingerMove, finger, position);
    if (m_primary == finger)
        bubble(under, Touch::Move, finger, position);
}

void Input::release(int finger, Point position)
{
    move(finger, position);
    lift(finger, true);
}

void Input::cancelAll()
{
    // Starts from the front each time, since lift erases the entry and its listeners may change
    // the map.
    while (!m_fingers.empty())
        lift(m_fingers.begin()->first, false);
}

void Input::startDrag(const std::shared_ptr<Drag>& drag)
{
    m_drags.forEach([&](Drag& older) {
        if (older.node == drag->node)
            older.cancel();
    });
    // Keeps the node from jumping to the finger: with the node at 100 and the pointer at 130 the
    // offset is -30, so a pointer at 150 puts the node at 120.
    drag->grabOffset = drag->node->position() - inParentOf(*drag->node, m_pointer);
    m_drags.add(drag);
}

bool Input::mayTakePointer() const
{
    bool isDragging = false;
    m_drags.forEach([&](Drag&) { isDragging = true; });
    return !isDragging && now() - m_fingers.at(*m_primary).restsSince >= restingTime;
}

void Input::lift(int finger, bool mayTap)
{
    const auto found = m_fingers.find(finger);
    if (found == m_fingers.end())
        return;
    // A copy, because the entry is erased before the swipe is judged.
    const Finger lifted = found->second;
    const bool wasPrimary = m_primary == finger;
    const Chain under = chainAt(lifted.position);
    bubble(under, Touch::FingerEnd, finger, lifted.position);
    if (m_primary == finger)
        releasePointer(under, mayTap);
    // Must come before the erase, since cross needs the entry. releasePointer has already cleared
    // the primary and sent Out, so this adds FingerOut without a second Out.
    cross(finger, {});
    m_fingers.erase(finger);
    if (wasPrimary && mayTap && std::ranges::none_of(under, &Node::isOverlay))
        reportSwipe(lifted);
}

void Input::releasePointer(const Chain& under, bool mayTap)
{
    // Cleared first, so the listeners below run without this finger as primary. Callers must make
    // sure that there is a primary and that its entry still exists.
    const int finger = *std::exchange(m_primary, std::nullopt);
    const WeakChain wasOver = m_fingers.at(finger).over;
    bubble(under, Touch::Release, finger, m_pointer);
    m_drags.forEach([](Drag& drag) {
        drag.cancel();
        drag.run();
    });

    // The tap belongs to the innermost thing that had both the press and the release, so that a button whose
    // parts move under the finger still gets it. The stage counts only when it was hit directly, both times.
    const WeakChain pressed = std::exchange(m_pressed, {});
    const Chain tapped(std::ranges::find_if(under, [&](const NodePtr& node) { return holds(pressed, node); }),
                       under.end());
    // After a press on label, button, stage and a release on icon, button, stage, tapped is
    // button, stage and gets the tap. After cancelTap, pressed is empty and neither condition
    // holds.
    if (mayTap && (tapped.size() > 1 || (pressed.size() == 1 && under.size() == 1)))
        bubble(tapped, Touch::Tap, finger, m_pointer);

    // What has moved from under a still finger has not heard yet that the finger left it.
    Chain left = without(wasOver, under);
    left.insert(left.end(), under.begin(), under.end());
    for (const NodePtr& node : left)
        bubble({node}, Touch::Out, finger, m_pointer);
}

void Input::cross(int finger, const Chain& under)
{
    const auto found = m_fingers.find(finger);
    if (found == m_fingers.end())
        return;
    const Point position = found->second.position;
    // The new chain is stored before anyone is told, so a nested call compares with it and does
    // not report the same crossing again.
    const WeakChain before = std::exchange(found->second.over, WeakChain(under.begin(), under.end()));
    const auto tell = [&](const NodePtr& node, Touch forAnyFinger, Touch forPointer) {
        bubble({node}, forAnyFinger, finger, position);
        if (m_primary == finger)
            bubble({node}, forPointer, finger, position);
    };
    for (const NodePtr& node : without(before, under))
        tell(node, Touch::FingerOut, Touch::Out);
    for (const NodePtr& node : under)
        if (!holds(before, node))
            tell(node, Touch::FingerOver, Touch::Over);
}

void Input::reportSwipe(const Finger& finger) const
{
    // The straight line from landing to lifting, whatever the path between. On a stage 1000 high
    // it must be at least 100 long: (150, 40) reports 1, (-150, 40) reports -1, and the steeper
    // (40, 150) reports 0.
    const Point stroke = finger.position - finger.landedAt;
    if (now() - finger.landedTime <= slowestSwipe && stroke.length() >= shortestSwipe * stage().size().height)
        m_swipeListeners.run(std::abs(stroke.x) < std::abs(stroke.y) ? 0 : stroke.x > 0 ? 1 : -1);
}

void Input::followPointer()
{
    m_drags.forEach([this](Drag& drag) {
        // The offset stays the same while limits hold the node back, so a returning finger meets
        // the node at the spot where it grabbed it.
        const Point wanted = inParentOf(*drag.node, m_pointer) + drag.grabOffset;
        drag.node->setPosition(drag.limits ? drag.limits->clamp(wanted) : wanted);
    });
}

} // namespace platform
