/*
 * Keeps the count of active tasks in step as tasks are built, cancelled and destroyed, and lets
 * handles reach them weakly.
 */
#include "platform/core/Task.h"

#include "platform/core/Log.h"
#include "platform/core/TaskList.h"

namespace platform {
namespace {

int activeTasks = 0;

} // namespace

Task::Task()
{
    ++activeTasks;
}

Task::~Task()
{
    if (m_active)
        --activeTasks;
}

void Task::cancel()
{
    if (!m_active)
        return;
    // Cleared before cancelled() runs, so that a nested or repeated cancel() returns early and the
    // destructor does not count the task down again.
    m_active = false;
    --activeTasks;
    cancelled();
}

int Task::activeCount()
{
    return activeTasks;
}

bool Handle::isActive() const
{
    const auto task = m_task.lock();
    return task && task->isActive();
}

void Handle::cancel() const
{
    if (const auto task = m_task.lock())
        task->cancel();
}

void runGuarded(const std::function<void()>& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        logError(error.what());
    }
}

} // namespace platform
