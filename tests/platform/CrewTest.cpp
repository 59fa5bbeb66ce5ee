/*
 * Checks that work shared among a crew's hands is done once per part, and that a throwing part is
 * reported to the caller without holding up the rest.
 */
#include "platform/core/Crew.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Crew, DoesEveryPartOnceOnTheHandsItHas)
{
    Crew crew(4);
    for (std::size_t parts : {0, 1, 3, 200}) {
        std::vector<std::atomic<int>> done(parts);
        // Atomic, like the counters, because parts may run on several threads at once.
        std::atomic<bool> wrongHand = false;
        crew.share(parts, [&](std::size_t part, int hand) {
            wrongHand = wrongHand || hand < 0 || hand >= crew.hands();
            ++done[part];
        });
        EXPECT_FALSE(wrongHand);
        EXPECT_TRUE(std::ranges::all_of(done, [](const auto& times) { return times == 1; })) << parts << " parts";
    }
}

TEST(Crew, ThrowsWhatAPartThrowsOnceTheOthersAreDone)
{
    Crew crew(3);
    std::atomic<int> done = 0;
    EXPECT_THROW(crew.share(50,
                            [&](std::size_t part, int) {
                                if (part == 7)
                                    throw std::runtime_error("torn");
                                ++done;
                            }),
                 std::runtime_error);
    // Of 50 parts one threw, which leaves 49. Two more then make 51, so the crew still works after
    // a failure.
    EXPECT_EQ(done, 49);
    crew.share(2, [&](std::size_t, int) { ++done; });
    EXPECT_EQ(done, 51);
}

} // namespace
} // namespace platform
