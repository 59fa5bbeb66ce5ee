/*
 * Draws the furnishings that indoor scenes are put together from, as pieces of Art joined with +,
 * where a later term lies over an earlier one. Coordinates have y pointing down, around an origin
 * that suits the piece: its middle, its foot, or the point it hangs from. Paired parts are drawn
 * once and mirrored about x = 0. Nothing is kept between calls, so a piece depends on its
 * arguments alone.
 */
#include "studio/kit/art/Arrange.h"
#include "studio/kit/scenery/Props.h"

namespace studio::scenery {

using namespace palette;

Art window(bool night)
{
    // Only the land is clipped to this pane; the things in the sky must be placed to fit. The moon
    // at half size has a radius of 60, so at x = 96 it ends at 156, short of the glass edge at
    // 178.
    const Path glass = box({-178, -140, 356, 270}, 20);
    const Art sky =
        night ? moon().scaled(0.5).at(96, -68) +
                    fill(star({-110, -80}, 17, 8).append(star({-50, -20}, 12, 6)).append(star({-128, 6}, 9, 4)),
                         tint(yellow))
              : sun().scaled(0.42).at(104, -70) + cloud().scaled(0.44).at(-92, -56);
    const Art land =
        fill(intersect(ellipse({-40, 170}, 300, 110), glass), night ? Color::rgb(0x4C8F9B) : tint(green, 0.2));
    return fill(box({-200, -160, 400, 310}, 36), white) +
           fill(glass, night ? Color::rgb(0x4F4C9E) : Color::rgb(0xA5D8FF)) + sky + land +
           fill(box({-7, -142, 14, 276}), white) + fill(box({-216, 140, 432, 28}, 14), shade(white, 0.14)) +
           fill(box({-216, 132, 432, 26}, 13), white);
}

Art curtainedWindow(Color cloth, bool night)
{
    const Art curtain = fill(svg("M130 -186 H262 V176 Q236 196 196 180 Q204 110 226 56 Q140 -30 130 -186z"), cloth) +
                        stroke(svg("M182 -160 Q190 -50 234 20 M226 -160 Q228 -80 244 -20"), tint(cloth, 0.3), 7) +
                        stroke(svg("M222 58 H262"), tint(yellow, 0.2), 16);
    // The rod comes after the curtains so that it covers their top edge.
    return window(night) + withMirrorImage(curtain) + stroke(svg("M-272 -188 H272"), wood, 16) +
           fill(discs({{{-276, -188}, 16}, {{276, -188}, 16}}), wood);
}

Art framed(const Art& subject, Color frame)
{
    return fill(box({-90, -90, 180, 180}, 22), frame) + fill(box({-74, -74, 148, 148}, 12), cream) +
           subject.fitted(112, 112).centred();
}

Art bunting(double width, int firstColor)
{
    // The string is a quadratic curve whose control point lies at twice the sag, which gives x =
    // width * t and y = 4 * sag * t * (1 - t). The flags use the same formula and its slope, so
    // change them together. A width of 700 gives a sag of 63 and 6 flags, the first at t = 1/12,
    // about (58, 19), turned by 17 degrees.
    const double sag = width * 0.09;
    const int flags = std::max(2, int(width / 104));
    Art art = stroke(Path().moveTo({}).quadTo({width / 2, 2 * sag}, {width, 0}), white, 6);
    for (int flag = 0; flag < flags; ++flag) {
        const double t = (flag + 0.5) / flags;
        const double slope = platform::toDegrees(std::atan2(4 * sag * (1 - 2 * t), width));
        art += fill(polygon({{-44, -2}, {44, -2}, {0, 88}}, 5), nth(firstColor + flag))
                   .rotated(slope)
                   .at(width * t, 4 * sag * t * (1 - t));
    }
    return art;
}

Art shelf(double width, Color color)
{
    const Art bracket = fill(svg("M-12 18 H12 V52 Q0 72 -12 52z"), shade(color, 0.16)).at(width / 2 - 56, 0);
    return withMirrorImage(bracket) + fill(box({-width / 2, 0, width, 24}, 12), color);
}

Art rug(Color color, double width)
{
    return (fill(ellipse({}, 450, 88), color) + fill(ellipse({}, 396, 71), tint(color, 0.45)) +
            fill(ellipse({}, 350, 58), tint(color, 0.15)) + fill(ellipse({}, 230, 35), tint(color, 0.3)))
        .scaled(width / 900);
}

Art pottedPlant(Color pot)
{
    const Path leaf = svg("M0 0 C-44 -60 -30 -120 0 -156 C30 -120 44 -60 0 0z");
    const Color sap = Color::rgb(0x51C878);
    return (withMirrorImage(fill(leaf, shade(sap, 0.12)).scaled(0.86).rotated(36)) + fill(leaf, sap)).at(0, -74) +
           fill(polygon({{-48, -74}, {48, -74}, {36, 0}, {-36, 0}}, 10), pot) +
           fill(box({-56, -88, 112, 28}, 11), tint(pot, 0.25));
}

Art books()
{
    const auto book = [](Color color, double height) {
        return fill(box({-17, -height, 34, height}, 6), color) +
               fill(box({-17, 16 - height, 34, 9}).append(box({-17, -26, 34, 9})), tint(color, 0.55));
    };
    // The last book leans about the middle of its foot, which lowers one corner by about 5, so it
    // is lifted by 4.
    return book(red, 116).at(-68, 0) + book(yellow, 98).at(-32, 0) + book(teal, 124).at(4, 0) +
           book(purple, 108).rotated(-17).at(68, -4);
}

Art jar(Color filling)
{
    return fill(box({-38, -86, 76, 86}, 20), Color::rgb(0xF2FAFF)) + fill(box({-32, -64, 64, 58}, 15), filling) +
           fill(box({-32, -100, 64, 20}, 8), wood) + fill(ellipse({0, -36}, 18, 13), cream);
}

Art plate(double width)
{
    return (fill(ellipse({0, 30}, 290, 78), ink.withAlpha(0.12)) +
            fill(ellipse({0, 10}, 298, 84), Color::rgb(0xDFE4F2)) + fill(ellipse({}, 300, 84), white) +
            fill(ellipse({}, 214, 52), Color::rgb(0xEFF3FB)))
        .scaled(width / 600);
}

Art tableTop(double width, double height, Color color)
{
    Path grain;
    // One mark per full 320 of width, at most 220 long, so marks never meet. The fraction of i *
    // 0.382 scatters them in height: with a height of 300, mark 1 lies at 70 + 0.382 * 200 = 146.
    for (int i = 0; (i + 1) * 320 <= width; ++i) {
        const Point start{i * 320.0 + 40, 70 + std::fmod(i * 0.382, 1.0) * std::max(0.0, height - 100)};
        grain.moveTo(start).lineTo(start + Point{130.0 + i % 3 * 45, 0});
    }
    return fill(box({0, 0, width, height}), color) + fill(box({0, 0, width, 30}), tint(color, 0.3)) +
           stroke(grain, shade(color, 0.05), 8);
}

Art tableCloth(Color color, double width, double height)
{
    constexpr double check = 80;
    Path columns;
    Path rows;
    // Columns and rows are filled separately so that their translucent colours add up to a darker
    // check where they cross. The last strip is trimmed to end at the edge of the cloth.
    for (double x = 0; x < width; x += 2 * check)
        columns.append(box({x, 0, std::min(check, width - x), height}));
    for (double y = 0; y < height; y += 1.5 * check)
        rows.append(box({0, y, width, std::min(0.75 * check, height - y)}));
    return fill(box({0, 0, width, height}), tint(color, 0.88)) + fill(columns, color.withAlpha(0.28)) +
           fill(rows, color.withAlpha(0.28));
}

} // namespace studio::scenery
