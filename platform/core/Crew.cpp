/*
 * Splits a job into numbered parts, which the calling thread and its helpers claim from one atomic
 * counter. The counter is set before a helper is handed the call under its own mutex, and the
 * caller then works alongside until the finished count reaches the number of parts. Counter, count
 * and stored failure belong to the crew, so one job must end before the next is shared.
 */
#include "platform/core/Crew.h"

#include <algorithm>
#include <utility>

namespace platform {

Crew::Crew(int hands) : m_hands(std::max(1, hands)) {}

Crew::~Crew()
{
    for (const auto& helper : m_helpers) {
        {
            const std::lock_guard lock(helper->mutex);
            helper->isStopping = true;
        }
        helper->bell.notify_one();
        helper->thread.join();
    }
}

int Crew::handsFor(int most)
{
    // The library may report 0 when it cannot tell, which becomes 1 here.
    return std::clamp(int(std::thread::hardware_concurrency()), 1, std::max(1, most));
}

void Crew::share(std::size_t parts, const Work& work)
{
    if (m_hands == 1 || parts < 2) {
        for (std::size_t part = 0; part < parts; ++part)
            work(part, 0);
        return;
    }
    if (m_helpers.empty()) {
        for (int hand = 1; hand < m_hands; ++hand) {
            Helper& helper = *m_helpers.emplace_back(std::make_unique<Helper>());
            helper.thread = std::thread([this, &helper, hand] { help(helper, hand); });
        }
    }
    const Call call{++m_job, &work, parts};
    m_next = std::uint64_t(call.job) << 32;
    m_finished = 0;
    // The owner counts as one hand: 3 parts wake at most 2 helpers.
    for (std::size_t i = 0; i < std::min(m_helpers.size(), parts - 1); ++i) {
        Helper& helper = *m_helpers[i];
        {
            const std::lock_guard lock(helper.mutex);
            helper.call = call;
        }
        helper.bell.notify_one();
    }
    takeParts(call, 0);
    {
        std::unique_lock lock(m_doneMutex);
        m_done.wait(lock, [&] { return m_finished == parts; });
    }
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
}

void Crew::help(Helper& helper, int hand)
{
    std::uint32_t lastJob = 0;
    while (true) {
        Call call;
        {
            std::unique_lock lock(helper.mutex);
            helper.bell.wait(lock, [&] { return helper.isStopping || helper.call.job != lastJob; });
            if (helper.isStopping)
                return;
            call = helper.call;
        }
        lastJob = call.job;
        takeParts(call, hand);
    }
}

void Crew::takeParts(const Call& call, int hand)
{
    // For job 3 with 5 parts, a counter at `first + 2` hands out part 2. Once job 4 has set the
    // counter, it lies beyond job 3's `end`, so a late helper leaves without touching its `work`
    // pointer.
    const std::uint64_t first = std::uint64_t(call.job) << 32, end = first + call.parts;
    for (std::uint64_t next = m_next; next >= first && next < end;) {
        if (!m_next.compare_exchange_weak(next, next + 1))
            continue;
        try {
            (*call.work)(std::size_t(next - first), hand);
        } catch (...) {
            const std::lock_guard lock(m_doneMutex);
            if (!m_failure)
                m_failure = std::current_exception();
        }
        // Counted after any failure is stored, so the owner cannot miss it. Taking the mutex keeps
        // the bell from ringing between the owner's check and its sleep.
        if (++m_finished == call.parts) {
            const std::lock_guard lock(m_doneMutex);
            m_done.notify_one();
        }
        next = m_next;
    }
}

} // namespace platform
