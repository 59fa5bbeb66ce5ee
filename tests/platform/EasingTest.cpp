/*
 * Compares the exponential easing curves with values worked out by hand, both ends included.
 */
#include "platform/motion/Easing.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Easing, TheExponentialCurvesHalveWhatIsLeftInEachTenthAndLandExactly)
{
    struct Case {
        Ease ease;
        double t;
        double value;
    };
    // Five tenths halve what is left five times, to 1/32. The in-out curve fits a whole curve into
    // each half at half the height, so 0.25 gives 1/32 / 2 = 1/64.
    const Case cases[] = {
        {Ease::ExpoOut, 0, 0},
        {Ease::ExpoOut, 0.1, 0.5},
        {Ease::ExpoOut, 0.5, 1 - 1.0 / 32},
        {Ease::ExpoOut, 1, 1},
        {Ease::ExpoIn, 0, 0},
        {Ease::ExpoIn, 0.9, 0.5},
        {Ease::ExpoIn, 1, 1},
        {Ease::ExpoInOut, 0.25, 1.0 / 64},
        {Ease::ExpoInOut, 0.5, 0.5},
        {Ease::ExpoInOut, 0.75, 1 - 1.0 / 64},
    };
    for (const Case& each : cases)
        EXPECT_DOUBLE_EQ(eased(each.ease, each.t), each.value) << "at " << each.t << " of curve " << int(each.ease);
}

} // namespace
} // namespace platform
