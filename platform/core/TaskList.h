#pragma once

#include "platform/core/Task.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace platform {

/// Runs a callback, and logs what it throws so that the app goes on.
void runGuarded(const std::function<void()>& callback);

/// A task that is one callback.
template <class Callback>
struct CallbackTask : Task {
    /// Shared, so that the callback can be replaced while it runs.
    std::shared_ptr<Callback> callback;

    template <class... Args>
    void run(const Args&... args)
    {
        const auto running = callback;
        runGuarded([&] { (*running)(args...); });
    }
};

using ActionTask = CallbackTask<std::function<void()>>;

/// Tasks in the order of their arming. The list may change in any way while it is being run.
template <class Kind>
class TaskList {
public:
    void add(const std::shared_ptr<Kind>& task)
    {
        std::erase_if(m_tasks, isOver);
        m_tasks.push_back(task);
    }

    std::vector<std::shared_ptr<Kind>> active() const
    {
        std::vector<std::shared_ptr<Kind>> tasks;
        for (const auto& weak : m_tasks)
            if (!isOver(weak))
                tasks.push_back(weak.lock());
        return tasks;
    }

    /// Visits the tasks that were there at the start and are still active at their turn.
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (const auto& weak : std::vector(m_tasks))
            if (const auto task = weak.lock(); task && task->isActive())
                visit(*task);
    }

    template <class... Args>
    void run(const Args&... args) const
    {
        forEach([&](Kind& task) { task.run(args...); });
    }

private:
    static bool isOver(const std::weak_ptr<Kind>& weak)
    {
        const auto task = weak.lock();
        return !task || !task->isActive();
    }

    std::vector<std::weak_ptr<Kind>> m_tasks;
};

} // namespace platform
