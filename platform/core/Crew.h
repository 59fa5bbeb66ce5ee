#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// A few threads that help the one that owns them through the parts of a job, and are asleep in between. The
/// parts must not depend on one another; what they write must be theirs alone.
class Crew {
public:
    /// What a part is told: its number, and which hand does it, from 0 for the owner's own thread to `hands() - 1`,
    /// so that each hand can keep scratch memory of its own.
    using Work = std::function<void(std::size_t part, int hand)>;

    /// The helpers start when they are first needed.
    explicit Crew(int hands);
    ~Crew();
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    /// As many hands as is worth having on this machine, but no more than `most`.
    static int handsFor(int most);

    int hands() const { return m_hands; }
    /// Does every part from 0 to `parts` once, and returns when all are done. The owner's thread takes parts too,
    /// so a helper that is slow to wake holds nothing up. What a part throws is thrown here, once all are done.
    void share(std::size_t parts, const Work& work);

private:
    /// What a helper is called for.
    struct Call {
        std::uint32_t job = 0;
        const Work* work = nullptr;
        std::size_t parts = 0;
    };

    /// Each sleeps apart, so that waking one disturbs no other.
    struct Helper {
        std::mutex mutex;
        std::condition_variable bell;
        Call call;
        bool isStopping = false;
        std::thread thread;
    };

    void help(Helper& helper, int hand);
    /// Takes parts of the job until there are none left.
    void takeParts(const Call& call, int hand);

    int m_hands;
    std::vector<std::unique_ptr<Helper>> m_helpers;
    std::uint32_t m_job = 0;
    /// The job's number in the upper half and its next part in the lower, so that a helper late for one job takes
    /// no part of the next.
    std::atomic<std::uint64_t> m_next = 0;
    std::atomic<std::size_t> m_finished = 0;
    std::mutex m_doneMutex;
    std::condition_variable m_done;
    std::exception_ptr m_failure;
};

} // namespace platform
