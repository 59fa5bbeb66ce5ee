/*
 * Builds each listed place in variants 0 and 1 and checks that it measures exactly the frame and
 * that the variants are drawn differently.
 */
#include "studio/kit/scenery/Scenery.h"

#include <gtest/gtest.h>

namespace studio::scenery {
namespace {

TEST(Scenery, EveryPlaceMeasuresTheFrameAndChangesWithItsVariant)
{
    int index = 0;
    for (auto place : {meadow,          garden, farm,      orchard, forest,   pond,      campsite,
                       campsiteAtNight, night,  jungle,    beach,   sea,      desert,    snow,
                       space,           town,   candyLand, road,    park,     room,      kitchen,
                       fairground,      bakery, stage,     bedroom, bathroom, classroom, partyRoom}) {
        // A failure shows the place's position in the list, counted from 0, so 3 is the orchard.
        SCOPED_TRACE(index++);
        const Clip first = place(0);
        const Clip second = place(1);
        EXPECT_EQ(first.bounds(), frame);
        // Measured a third of the way through, so movement may not change the bounds either.
        EXPECT_EQ(second.bounds(second.frames() / 3), frame);
        EXPECT_FALSE(first.still().figures() == second.still().figures());
    }
}

} // namespace
} // namespace studio::scenery
