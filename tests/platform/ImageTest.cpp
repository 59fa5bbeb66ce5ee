/*
 * Captures a node as an image, then encodes and decodes it and checks single pixels.
 */
#include "platform/render/Image.h"

#include "platform/display/Shape.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Image, IsCapturedWithoutTheNodesOwnPlaceAndSurvivesEncoding)
{
    const Color red = Color::rgb(0xFF0000), clear = Color{}.withAlpha(0);
    const auto square = Shape::filled(Path::rectangle({0, 0, 10, 10}), red);
    square->setPosition({500, 500});
    square->hide();
    // Scaled by 2, the 10-unit square covers pixels 0 to 19, so 20 is already clear. Its own
    // position and its being hidden do not count.
    const Image image = Image::capture(*square, 40, 30, Matrix::scaling(2, 2), clear);

    const Image png = Image::decode(image.toPng()).value();
    EXPECT_EQ(png.pixel(19, 19), red);
    EXPECT_EQ(png.pixel(20, 20), clear);
    EXPECT_GT(Image::decode(image.toJpeg()).value().pixel(5, 5).red, 240);

    // Refused in turn are an image wider than the limit, a file cut short and an SVG.
    EXPECT_FALSE(Image::decode(image.toPng(), 39));
    EXPECT_FALSE(Image::decode(image.toPng().substr(0, 60)));
    EXPECT_FALSE(Image::decode("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>"));
}

} // namespace
} // namespace platform
