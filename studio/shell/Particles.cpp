/*
 * Makes a map from names to small pictures, some drawn from shapes here and the rest taken from
 * the picture set at size 60. The drawn ones go in first, and the pictures are added only under
 * names that are still free.
 */
#include "studio/shell/Particles.h"

#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Widgets.h"

namespace studio::shell {
namespace {

using namespace palette;

Art ball(Color color)
{
    return fill(circle({}, 30), color) + fill(circle({-9, -10}, 9), tint(color, 0.7));
}

// The larger star is 32 from centre to point, so other shapes can be sized against it.
Art roundedStar(Color color)
{
    return fill(star({}, 32, 16, 5, 4), color);
}

Art confetti()
{
    return fill(box({-30, -28, 26, 16}, 4), red) + fill(circle({18, -16}, 10), yellow) +
           fill(regularPolygon({-14, 18}, 15, 3, 3), purple) + fill(box({10, 6, 16, 24}, 4), teal);
}

} // namespace

std::map<std::string, Art> particles()
{
    // The white star under "stars" reaches 40 where the yellow one reaches 32, and so shows as a
    // rim. The rosettes repeat one off-centre shape around the origin: the rays of "firework"
    // start 14 out, which leaves its middle empty, while the two flowers cover theirs with a disc.
    std::map<std::string, Art> all{
        {"confetti", confetti()},
        {"sphere", ball(pink)},
        {"orangesphere", ball(orange)},
        {"stars", fill(star({}, 40, 23, 5, 6), white) + roundedStar(yellow)},
        {"yellowstar", roundedStar(yellow)},
        {"whitestar", roundedStar(white)},
        {"hollowstar", stroke(star({}, 30, 15, 5, 3), yellow, 6)},
        {"doublestar", roundedStar(orange) + roundedStar(yellow).scaled(0.55)},
        {"music", widgets::glyph(widgets::Glyph::Music, purple)},
        {"bubble", widgets::bubble(30)},
        {"heart", fill(heart({}, 60), red)},
        {"firework", rosette(stroke(polyline({{0, 14}, {0, 30}}), orange, 6), 8)},
        {"slimflower", rosette(fill(ellipse({0, 18}, 6, 15), purple), 8) + fill(circle({}, 8), yellow)},
        {"dotflower", rosette(fill(circle({0, 22}, 9), blue), 6) + fill(circle({}, 9), yellow)},
        {"ribbon", stroke(curve({{-30, 10}, {-15, -10}, {0, 10}, {15, -10}, {30, 10}}), teal, 8)},
    };
    // The particle's name comes first, then the picture's. They can differ: the picture "ribbon"
    // is the particle "bow", while the particle "ribbon" is the wavy line drawn above.
    const std::pair<const char*, const char*> fromThePictureSet[] = {
        {"candy", "candy"},         {"candystick", "lollipop"},   {"diamond", "gem-stone"}, {"umbrella", "umbrella"},
        {"leaf", "maple-leaf"},     {"swolenleaf", "shamrock"},   {"gift", "wrapped-gift"}, {"butterfly", "butterfly"},
        {"feather", "feather"},     {"flower", "cherry-blossom"}, {"whirls", "cyclone"},    {"bow", "ribbon"},
        {"snowflake", "snowflake"},
    };
    // A name that is already in the map keeps its drawn art, since emplace does not overwrite.
    for (const auto& [name, source] : fromThePictureSet)
        all.emplace(name, picture(source, 60));
    return all;
}

} // namespace studio::shell
