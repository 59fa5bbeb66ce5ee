/*
 * Holds two jobs back with a promise while the loop runs and one scope closes, then checks that a
 * single result arrives.
 */
#include "platform/host/HeadlessHost.h"

#include <future>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Workers, ALongJobHoldsUpNeitherTheLoopNorTheClosingOfItsScope)
{
    HeadlessHost host;
    workers().setAwaited(false);
    std::promise<int> answer;
    const auto job = [pending = answer.get_future().share()] { return pending.get(); };
    Scope kept, closed;
    std::vector<int> results;
    for (Scope* scope : {&closed, &kept})
        workers().run(*scope, job, [&](int result) { results.push_back(result); });
    host.run(1s);
    closed.close();
    host.run(1s);
    EXPECT_TRUE(results.empty());

    // Both jobs share this answer, but the closed scope's callback must stay silent.
    answer.set_value(7);
    workers().setAwaited(true);
    host.run(1s);
    EXPECT_EQ(results, std::vector{7});
}

} // namespace
} // namespace platform
