#pragma once

#include "platform/core/Current.h"
#include "platform/core/Scope.h"

namespace platform {

/// Does on other threads what could hold a frame up, such as decoding whatever a server has sent.
class Workers : public Current<Workers> {
public:
    Workers();
    /// Waits for the jobs that are still running.
    ~Workers();

    /// `job` must touch nothing but what it captures by value. `done` gets its result on a later turn of the loop,
    /// unless the scope has closed by then.
    template <class Job, class Done>
    void run(Scope& scope, Job job, Done done)
    {
        const auto result = std::make_shared<std::invoke_result_t<Job>>();
        start(
            scope, [result, job = std::move(job)] { *result = job(); },
            [result, done = std::move(done)] { done(std::move(*result)); });
    }

    /// Whether the loop waits for each job, so that on a virtual clock its result comes on the same turn in every run.
    void setAwaited(bool awaited) { m_isAwaited = awaited; }

private:
    struct Thread;

    void start(Scope& scope, Action job, Action done);

    std::vector<std::shared_ptr<Thread>> m_threads;
    bool m_isAwaited = false;
};

inline Workers& workers()
{
    return Workers::current();
}

} // namespace platform
