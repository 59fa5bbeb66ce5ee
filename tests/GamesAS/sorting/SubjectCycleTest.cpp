#include "GamesAS/sorting/SubjectCycle.h"

#include <gmock/gmock.h>

namespace pipkinvale::sorting {
namespace {

TEST(SubjectCycle, TheOthersComeInANewOrderAfterEachReturnOfTheFirst)
{
    const std::vector<std::string> others{"b", "c", "d", "e"};
    Random chance(5);
    SubjectCycle cycle(chance, "a", others);
    std::vector<std::vector<std::string>> laps(3);
    for (std::vector<std::string>& lap : laps) {
        for (std::size_t i = 0; i < others.size(); ++i)
            lap.push_back(cycle.next(chance));
        EXPECT_THAT(lap, ::testing::UnorderedElementsAreArray(others));
        EXPECT_EQ(cycle.next(chance), "a");
    }
    EXPECT_TRUE(laps[0] != laps[1] || laps[1] != laps[2]);
}

} // namespace
} // namespace pipkinvale::sorting
