#pragma once

#include "platform/display/Handles.h"
#include "platform/geometry/Geometry.h"

#include <functional>
#include <typeinfo>

namespace platform {

/// What a listener can hear. All but the over and out kinds bubble from the target up to the stage;
/// those are sent to each node whose whole subtree was entered or left. Landing is over, lifting is out.
enum class Touch {
    // The primary pointer.
    Press,
    Move,
    Release,
    Tap,
    Over,
    Out,
    // Every finger, the primary one too.
    FingerBegin,
    FingerMove,
    FingerEnd,
    FingerOver,
    FingerOut,
};

struct TouchEvent {
    Touch kind = Touch::Press;
    int finger = 0;
    /// On the stage.
    Point position;
    /// The innermost clip under the finger, or the one that answers for it; the stage where there is none.
    ClipPtr target;
    /// The node whose listener this is.
    NodePtr owner;
};

/// A callback that takes the event, or nothing.
class TouchHandler {
public:
    template <class Callback>
    requires std::is_invocable_v<Callback&, const TouchEvent&> || std::is_invocable_v<Callback&>
    TouchHandler(Callback callback) : m_code(&typeid(Callback))
    {
        if constexpr (requires { callback.target_type(); })
            m_code = &callback.target_type();
        if constexpr (std::is_invocable_v<Callback&, const TouchEvent&>)
            m_callback = std::move(callback);
        else
            m_callback = [callback = std::move(callback)](const TouchEvent&) mutable { callback(); };
    }

    void operator()(const TouchEvent& event) const { m_callback(event); }
    /// The lambda that it was made from.
    const std::type_info* code() const { return m_code; }

private:
    std::function<void(const TouchEvent&)> m_callback;
    const std::type_info* m_code;
};

} // namespace platform
