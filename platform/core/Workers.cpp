#include "platform/core/Workers.h"

#include <future>

namespace platform {

struct Workers::Thread {
    std::shared_future<void> outcome;
    Handle watch;

    bool isDone() const { return outcome.wait_for(0s) == std::future_status::ready; }
};

Workers::Workers() = default;

Workers::~Workers() = default;

void Workers::start(Scope& scope, Action job, Action done)
{
    constexpr auto lookInterval = 10ms;
    // Letting go of a thread waits for it, so one whose scope has closed is kept until it is done.
    std::erase_if(m_threads, [](const auto& thread) { return thread->isDone(); });
    const auto thread = std::make_shared<Thread>();
    m_threads.push_back(thread);
    thread->outcome = std::async(std::launch::async, std::move(job));
    thread->watch = scope.every(lookInterval, [this, thread, done = std::move(done)] {
        if (!m_isAwaited && !thread->isDone())
            return;
        thread->watch.cancel();
        thread->outcome.get();
        done();
    });
}

} // namespace platform
