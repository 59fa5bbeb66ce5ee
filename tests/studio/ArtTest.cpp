/*
 * Checks the drawing kit from the bottom up: cutting, joining and growing shapes, then art made of
 * filled and stroked figures, then the named pictures. Expected sizes follow from simple geometry,
 * so most checks compare bounds or lengths with a small tolerance.
 */
#include "studio/kit/art/Art.h"
#include "studio/kit/art/PictureSet.h"

#include <gmock/gmock.h>

namespace studio {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Shapes, CutsStaySmoothAndSmallAtAnyScale)
{
    for (double radius : {1.0, 100.0, 5000.0}) {
        SCOPED_TRACE(radius);
        const Point left{-radius / 2, 0}, right{radius / 2, 0};
        const Path lens = intersect(circle(left, radius), circle(right, radius));
        // A cut broken up into many short lines would need more verbs than this.
        EXPECT_LE(lens.verbs().size(), 12u);
        for (int step = 0; step < 100; ++step) {
            const Point point = pointAlong(lens, step / 100.0);
            // An edge point of the lens lies on one circle and inside the other, so the larger of
            // its two distances is the radius.
            EXPECT_NEAR(std::max(distance(point, left), distance(point, right)), radius, radius / 600);
        }
    }
}

TEST(Shapes, SharedEdgesLeaveNoSeamAndHolesStayOpen)
{
    const Path joined = unite(box({0, 0, 50, 40}), box({50, 0, 50, 40}));
    // Around 100 by 40 is 280; a seam left between the boxes would add 80.
    EXPECT_NEAR(lengthOf(joined), 280, 0.01);
    EXPECT_TRUE(subtract(circle({}, 30), circle({}, 30)).isEmpty());

    // The line reaches 5 to either side of the circle, from 45 to 55, so 54 is in it and 44 in the
    // hole.
    const Path ring = thicken(circle({}, 50), 10);
    EXPECT_TRUE(ring.contains({54, 0}));
    EXPECT_FALSE(ring.contains({44, 0}));
    EXPECT_NEAR(grow(joined, -5).bounds().width, 90, 0.01);
}

TEST(Shapes, SvgDataKeepsItsCoordinatesAndNonsenseIsRefused)
{
    // The line runs from -900 to -700 and the half circle of radius 50 bulges on to -650.
    const Rect bounds = svg("M-900 400 h200 a50 50 0 0 1 0 100 z").bounds();
    EXPECT_NEAR(bounds.x, -900, 0.01);
    EXPECT_NEAR(bounds.right(), -650, 0.1);
    EXPECT_THROW(svg("M0 0 x5"), std::invalid_argument);
    EXPECT_THROW(svg(""), std::invalid_argument);
}

TEST(Art, ClippingCutsStrokesTooAndLeavesWhatIsInsideAlone)
{
    const Art dot = fill(circle({20, 0}, 5), palette::red);
    const Art art = (dot + stroke(polyline({{-100, 0}, {100, 0}}), palette::ink, 10)).clippedTo(box({0, -50, 50, 100}));
    // The dot spans 15 to 25, wholly inside the box, and must come through unchanged, while the
    // line is cut to 0 to 50.
    EXPECT_EQ(art.figures().front(), dot.figures().front());
    EXPECT_NEAR(art.bounds().x, 0, 0.01);
    EXPECT_NEAR(art.bounds().right(), 50, 0.01);
}

TEST(Art, ATouchAreaIsMeasuredButCastsNoShadow)
{
    const Art art = touchArea(circle({}, 100)) + fill(circle({}, 10), palette::red);
    EXPECT_NEAR(art.bounds().width, 200, 0.01);
    EXPECT_NEAR(art.outline().bounds().width, 20, 0.1);
}

TEST(Pictures, EveryOneIsDrawnCentredAndToSize)
{
    for (const std::string& name : pictureNames()) {
        const Rect bounds = picture(name, 300).bounds();
        ASSERT_NEAR(std::max(bounds.width, bounds.height), 300, 0.01) << name;
        ASSERT_NEAR(bounds.centre().length(), 0, 0.01) << name;
    }
}

TEST(Pictures, AnAliasIsMirroredAndAnUnknownNameGetsSuggestions)
{
    // Mirrored pictures keep the order of their points, so the first points have opposite x.
    const auto firstPoint = [](const char* name) { return picture(name).figures().front().path.points().front(); };
    EXPECT_NEAR(firstPoint("backhand-index-pointing-right").x, -firstPoint("backhand-index-pointing-left").x, 0.01);
    EXPECT_THAT([] { picture("apple"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("red-apple")));
}

} // namespace
} // namespace studio
