#pragma once

#include "platform/core/Current.h"
#include "platform/core/TaskList.h"
#include "platform/core/Time.h"
#include "platform/input/Touch.h"

#include <map>
#include <optional>

namespace platform {

/// A node that follows the primary pointer until it lifts.
struct Drag : ActionTask {
    NodePtr node;
    Point grabOffset;
    std::optional<Rect> limits;
};

using SwipeListener = CallbackTask<std::function<void(int)>>;

/// Turns the fingers that a host reports into events on the display list.
class Input : public Current<Input> {
public:
    // For hosts. Positions are on the stage.
    void press(int finger, Point position);
    void move(int finger, Point position);
    void release(int finger, Point position);
    /// Lifts every finger where it is, without a tap.
    void cancelAll();

    Point pointer() const { return m_pointer; }
    /// The press that the primary pointer is making will not become a tap.
    void cancelTap() { m_pressed.clear(); }

    // What scopes enlist their tasks with.
    void startDrag(const std::shared_ptr<Drag>& drag);
    TaskList<SwipeListener>& swipeListeners() { return m_swipeListeners; }

private:
    /// A node, then its ancestors up to the stage.
    using Chain = std::vector<NodePtr>;
    using WeakChain = std::vector<std::weak_ptr<Node>>;

    struct Finger {
        Point position;
        Point landedAt;
        Duration landedTime{};
        /// Where and when it last moved by more than a tremble.
        Point restsAt;
        Duration restsSince{};
        WeakChain over;
    };

    bool mayTakePointer() const;
    void lift(int finger, bool mayTap);
    void releasePointer(const Chain& under, bool mayTap);
    void cross(int finger, const Chain& under);
    void reportSwipe(const Finger& finger) const;
    void followPointer();

    std::map<int, Finger> m_fingers;
    std::optional<int> m_primary;
    Point m_pointer;
    WeakChain m_pressed;
    TaskList<Drag> m_drags;
    TaskList<SwipeListener> m_swipeListeners;
};

} // namespace platform
