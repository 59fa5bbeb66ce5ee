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
    /// A paused task needs no turns of the loop.
    virtual bool isPaused() const { return false; }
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
