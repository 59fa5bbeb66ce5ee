/*
 * Distances with fractions are walked in whole pixels, with the remainder carried over.
 */
#include "GamesAS/kit/WholePixels.h"

#include <gtest/gtest.h>

namespace pipkinvale {
namespace {

TEST(WholePixels, GoesByWholePixelsAndLosesNoneOfTheDistance)
{
    const struct {
        double distance;
        // Five steps of -0.75 make -3.75: they yield -3, cut towards zero, and the rest stays
        // owed.
        std::vector<double> steps;
    } rows[] = {{0.25, {0, 0, 0, 1, 0}}, {2.5, {2, 3, 2, 3, 2}}, {-0.75, {0, -1, -1, -1, 0}}, {3, {3, 3, 3, 3, 3}}};
    for (const auto& [distance, steps] : rows) {
        WholePixels travel;
        std::vector<double> taken;
        for (std::size_t i = 0; i < steps.size(); ++i)
            taken.push_back(travel.step(distance));
        EXPECT_EQ(taken, steps) << distance;
    }
}

} // namespace
} // namespace pipkinvale
