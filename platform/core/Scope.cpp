/*
 * Ties callbacks to the lifetime of a scope. Each kind of callback becomes a task that is enlisted
 * with whatever will call it, such as the loop, a node or the input, and is then adopted as an
 * entry here. The loop's timers hold only weak pointers, so the entry is what keeps a pending
 * timer alive. Closing a scope cancels its entries and those of its descendants, and listeners
 * with an identity are looked up among the entries first, so that arming one again replaces its
 * callback.
 */
#include "platform/core/Scope.h"

#include "platform/core/Loop.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/motion/TweenTask.h"

#include <utility>

namespace platform {
namespace {

template <class Kind, class Callback>
std::shared_ptr<Kind> makeTask(Callback callback)
{
    auto task = std::make_shared<Kind>();
    task->callback = std::make_shared<Callback>(std::move(callback));
    return task;
}

// Turns cancellation into the trigger: the callback runs because the task is cancelled, which is
// how closing a scope releases things.
struct Release : ActionTask {
    void cancelled() override { run(); }
};

} // namespace

Scope::Scope() = default;

Scope::Scope(Scope& parent) : m_parent(&parent)
{
    parent.m_children.push_back(this);
}

// The children are cut loose after closing, so that a child which outlives this scope does not
// reach for a dead parent in its own destructor.
Scope::~Scope()
{
    close();
    for (Scope* child : m_children)
        child->m_parent = nullptr;
    if (m_parent)
        std::erase(m_parent->m_children, this);
}

void Scope::close()
{
    // Everything is gathered before anything is released, since releasing may destroy any of these scopes.
    std::vector<Entry> entries;
    // Parents are gathered before their children and the list is cancelled backwards. With entries
    // a and b here and c in a child, the order is c, b, a: what was set up last goes first. The
    // entries are moved out, so whatever a release adopts into a scope is not part of this round.
    for (std::vector<Scope*> scopes{this}; !scopes.empty();) {
        Scope* scope = scopes.back();
        scopes.pop_back();
        scopes.insert(scopes.end(), scope->m_children.begin(), scope->m_children.end());
        std::ranges::move(std::exchange(scope->m_entries, {}), std::back_inserter(entries));
    }
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        entry->task->cancel();
}

Handle Scope::adopt(std::shared_ptr<Task> task)
{
    // Finished tasks are swept out at each adoption, so a long-lived scope does not pile them up.
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.task->isActive(); });
    return Handle(m_entries.emplace_back(Entry{std::move(task), {}}).task);
}

template <class Kind, class Callback, class Enlist>
Handle Scope::arm(const Identity& identity, Callback callback, Enlist enlist)
{
    for (const Entry& entry : m_entries) {
        if (identity.code && entry.identity == identity && entry.task->isActive()) {
            // The cast relies on equal identities meaning the same `Kind`. The topics see to that:
            // "touch", "swipe" and "event" have their own prefixes, and frame steps leave theirs
            // empty. A new sort of listener needs a topic of its own.
            static_cast<Kind&>(*entry.task).callback = std::make_shared<Callback>(std::move(callback));
            return Handle(entry.task);
        }
    }
    const auto task = makeTask<Kind>(std::move(callback));
    enlist(task);
    const Handle handle = adopt(task);
    // `adopt` appends after its sweep, so the last entry is the new one.
    m_entries.back().identity = identity;
    return handle;
}

Handle Scope::after(Duration delay, Action action)
{
    const auto timer = std::make_shared<ActionTask>();
    // The callback holds a plain pointer, since a shared one would make the timer own itself.
    // Cancelling comes first, so the timer already counts as finished if the action arms another.
    timer->callback = std::make_shared<Action>([self = timer.get(), action = std::move(action)] {
        self->cancel();
        action();
    });
    Loop::current().schedule(delay, timer);
    return adopt(timer);
}

Handle Scope::every(Duration interval, Action action)
{
    const auto timer = std::make_shared<ActionTask>();
    auto repeat = [self = std::weak_ptr(timer), due = now() + interval, interval, action]() mutable {
        // Counting from the due time prevents drift: at an interval of 100 ms, a first run at 103
        // sets the next for 200. After a stall until 350 the missed beats shrink to one repeat due
        // at once, and the following one is due at 450.
        due = std::max(due + interval, now());
        // Scheduled before the action runs, so an action that cancels this timer also stops the
        // repeat: the loop skips inactive timers.
        Loop::current().schedule(due - now(), self.lock());
        action();
    };
    timer->callback = std::make_shared<Action>(std::move(repeat));
    Loop::current().schedule(interval, timer);
    return adopt(timer);
}

Handle Scope::addFrameStep(const Identity& identity, Action step)
{
    return arm<ActionTask>(identity, std::move(step), [](auto& task) { Loop::current().frameSteps().add(task); });
}

Handle Scope::everyRefresh(Action step)
{
    return arm<ActionTask>({}, std::move(step), [](auto& task) { Loop::current().refreshSteps().add(task); });
}

Handle Scope::atFrame(const ClipPtr& clip, int frame, Action hook)
{
    return arm<ActionTask>({}, std::move(hook), [&](auto& task) { clip->setHook(frame, task); });
}

Handle Scope::on(const NodePtr& node, Touch kind, TouchHandler handler)
{
    if (!node)
        throw std::invalid_argument("a touch listener needs a node");
    // The kind is part of the topic, so one lambda can listen for both a press and a tap on the
    // same node.
    const Identity identity{handler.code(), node->id(), "touch " + std::to_string(int(kind))};
    return arm<TouchListener>(identity, std::move(handler), [&](auto& listener) {
        listener->kind = kind;
        node->listeners().add(listener);
    });
}

Handle Scope::onMove(TouchHandler handler)
{
    return on(stage().handle(), Touch::Move, std::move(handler));
}

Handle Scope::onRelease(TouchHandler handler)
{
    return on(stage().handle(), Touch::Release, std::move(handler));
}

Handle Scope::onSwipe(std::function<void(int)> handler)
{
    // Compares the type of the stored callable, not its captures. It must be read before the
    // handler is moved away.
    const Identity identity{&handler.target_type(), 0, "swipe"};
    return arm<SwipeListener>(identity, std::move(handler),
                              [](auto& listener) { Input::current().swipeListeners().add(listener); });
}

Handle Scope::drag(const NodePtr& node, Action onDrop, std::optional<Rect> limits)
{
    // Without an `onDrop` the task still gets a callback that can be called.
    const auto drag = makeTask<Drag>(onDrop ? std::move(onDrop) : Action([] {}));
    drag->node = node;
    drag->limits = limits;
    Input::current().startDrag(drag);
    return adopt(drag);
}

Handle Scope::onEvent(const std::string& name, Action action)
{
    const Identity identity{&action.target_type(), 0, "event " + name};
    return arm<ActionTask>(identity, std::move(action), [&](auto& task) { stage().listenersOf(name).add(task); });
}

Tween Scope::tween(const NodePtr& node, Duration duration)
{
    // A null node is how the other overload starts a tween that only calls `apply`, so it is
    // refused here.
    if (!node)
        throw std::invalid_argument("a tween needs a node");
    const auto task = TweenTask::start(node, duration, {});
    adopt(task);
    return Tween(task);
}

Tween Scope::tween(Duration duration, std::function<void(double)> apply)
{
    const auto task = TweenTask::start(nullptr, duration, std::move(apply));
    adopt(task);
    return Tween(task);
}

Handle Scope::attach(const NodePtr& node, const ClipPtr& parent)
{
    parent->add(node);
    // Cancelling the returned handle also takes the node off, without closing the scope.
    return onClose([node] { node->removeFromParent(); });
}

Handle Scope::onClose(Action release)
{
    return adopt(makeTask<Release>(std::move(release)));
}

} // namespace platform
