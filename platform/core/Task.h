#pragma once

#include <memory>

namespace platform {

/// Something that can call back later. A scope owns it; whoever runs it holds it weakly.
class Task {
public:
    Task();
    virtual ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    bool isActive() const { return m_active; }
    /// Whether it wants the loop to turn at the display's rate, as a running tween does; the turns of the ticks and
    /// the timers are enough for the rest.
    virtual bool wantsDisplayRate() const { return true; }
    /// Ends the task for good. Safe inside its own callback, and safe twice.
    void cancel();

    /// How many tasks are active, for finding what closed content left behind.
    static int activeCount();

protected:
    /// Releases what the task holds outside itself. Must not call back.
    virtual void cancelled() {}

private:
    bool m_active = true;
};

/// Lets one task be cancelled ahead of its scope. Dropping a handle cancels nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Task> task) : m_task(std::move(task)) {}

    bool isActive() const;
    void cancel() const;

protected:
    std::weak_ptr<Task> m_task;
};

} // namespace platform
