#pragma once

#include "platform/core/Task.h"
#include "platform/core/Time.h"
#include "platform/display/Handles.h"
#include "platform/input/Touch.h"
#include "platform/motion/Tween.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace platform {

using Action = std::function<void()>;

/// Owns everything that can call back later. Closing a scope cancels all of it, and that of its child scopes;
/// the scope can then be used afresh. It may be closed, or destroyed, inside one of its own callbacks.
///
///     Scope game;
///     Scope round{game};
///
/// Arming a listener that is already armed (the same lambda, for the same thing, in the same scope) adds nothing:
/// the listener keeps its turn and takes the new captures.
class Scope {
public:
    Scope();
    explicit Scope(Scope& parent);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void close();

    // Time

    Handle after(Duration delay, Action action);
    /// On a later turn of the loop.
    Handle soon(Action action) { return after(0ms, std::move(action)); }
    Handle every(Duration interval, Action action);
    /// On every tick of the stage, once the playheads have moved and the frame hooks have run.
    /// A lambda that captures one pointer only, such as `this`, is armed once.
    template <class Step>
    Handle everyFrame(Step step)
    {
        Identity identity;
        if constexpr (sizeof(Step) == sizeof(void*) && std::is_trivially_copyable_v<Step>) {
            identity.code = &typeid(Step);
            std::memcpy(&identity.subject, &step, sizeof(void*));
        }
        return addFrameStep(identity, std::move(step));
    }
    /// At the display's rate, last before painting, whatever the stage's frame rate.
    Handle everyRefresh(Action step);
    /// Whenever the clip's playhead arrives on the frame. Replaces the hook which that frame had.
    Handle atFrame(const ClipPtr& clip, int frame, Action hook);

    // Input

    Handle on(const NodePtr& node, Touch kind, TouchHandler handler);
    Handle onPress(const NodePtr& node, TouchHandler handler) { return on(node, Touch::Press, std::move(handler)); }
    Handle onTap(const NodePtr& node, TouchHandler handler) { return on(node, Touch::Tap, std::move(handler)); }
    /// The primary pointer moves, or lifts, anywhere on the stage.
    Handle onMove(TouchHandler handler);
    Handle onRelease(TouchHandler handler);
    /// A quick sideways stroke anywhere: +1 to the right, -1 to the left, 0 for one that is mostly vertical.
    Handle onSwipe(std::function<void(int direction)> handler);
    /// Called on a press: the node follows the pointer, keeping the offset at which it was grabbed, with its origin
    /// inside `limits` (in its parent's units). The release ends the drag and runs `onDrop`.
    Handle drag(const NodePtr& node, Action onDrop = {}, std::optional<Rect> limits = {});
    /// A named event sent with Stage::dispatch.
    Handle onEvent(const std::string& name, Action action);

    // Motion

    Tween tween(const NodePtr& node, Duration duration);
    /// Hands `apply` the eased progress, from 0 to 1.
    Tween tween(Duration duration, std::function<void(double progress)> apply);

    // Everything else

    /// Puts a node on top of `parent` and takes it off the display list when the scope closes.
    Handle attach(const NodePtr& node, const ClipPtr& parent);
    /// Runs when the scope closes, or when the handle is cancelled. For releasing things, never for playing on.
    Handle onClose(Action release);

    /// Wraps a continuation for someone else to call later: it runs once at most, and not after the scope closed.
    template <class... Args>
    std::function<void(Args...)> once(std::type_identity_t<std::function<void(Args...)>> continuation)
    {
        struct Continuation : Task {
            std::function<void(Args...)> run;
        };
        const auto task = std::make_shared<Continuation>();
        task->run = std::move(continuation);
        adopt(task);
        return [weak = std::weak_ptr(task)](Args... args) {
            const auto pending = weak.lock();
            if (!pending || !pending->isActive())
                return;
            pending->cancel();
            if (const auto run = std::move(pending->run))
                run(std::move(args)...);
        };
    }

    /// Takes over a task of any other kind.
    Handle adopt(std::shared_ptr<Task> task);

private:
    /// What makes two listeners the same one. Without `code` a listener is like no other.
    struct Identity {
        const std::type_info* code = nullptr;
        std::uint64_t subject = 0;
        std::string topic;

        bool operator==(const Identity&) const = default;
    };
    struct Entry {
        std::shared_ptr<Task> task;
        Identity identity;
    };

    Handle addFrameStep(const Identity& identity, Action step);
    template <class Kind, class Callback, class Enlist>
    Handle arm(const Identity& identity, Callback callback, Enlist enlist);

    Scope* m_parent = nullptr;
    std::vector<Scope*> m_children;
    std::vector<Entry> m_entries;
};

} // namespace platform
