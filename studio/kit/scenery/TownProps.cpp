/*
 * Draws the fixed props of town and country as sums of flat shapes, where each later shape covers
 * the earlier ones. The props stand on y = 0, centred on x = 0, and rise into negative y, so that
 * they can be placed by their feet. Trim and openings mostly take shades or tints of the colours
 * passed in, so one or two arguments recolour a whole prop.
 */
#include "studio/kit/art/Arrange.h"
#include "studio/kit/scenery/Props.h"

namespace studio::scenery {

using namespace palette;

namespace {

constexpr Color glass = Color::rgb(0xCDEBFF);

Art pane(Point centre)
{
    // The glass is 7 smaller than the white box on every side, and that margin is the window
    // frame.
    return (fill(box({-31, -34, 62, 68}, 12), white) + fill(box({-24, -27, 48, 54}, 7), glass) +
            stroke(svg("M0 -27 V27 M-24 0 H24"), white, 5))
        .at(centre);
}

Art door(Color color)
{
    return fill(svg("M-34 0 V-76 C-34 -122 34 -122 34 -76 V0z"), color) + fill(circle({18, -50}, 5), yellow);
}

} // namespace

Art fence(double width, Color color)
{
    // At least two posts, because the gap is divided by `posts - 1`.
    const int posts = std::max(2, int(width / 64) + 1);
    // The 40 is the width of a picket, taken off so that the last one ends flush. A width of 320
    // gives 6 posts and a gap of 56, and the last picket runs from 120 to 160.
    const double gap = (width - 40) / (posts - 1);
    Path pickets;
    for (int post = 0; post < posts; ++post) {
        const double x = post * gap - width / 2;
        pickets.append(polygon({{x, 0}, {x, -108}, {x + 20, -134}, {x + 40, -108}, {x + 40, 0}}, 6));
    }
    return fill(box({-width / 2, -94, width, 18}).append(box({-width / 2, -44, width, 18})), shade(color, 0.1)) +
           fill(pickets, color);
}

Art house(Color wall, Color roof)
{
    // The chimney comes first so that the roof hides its lower end.
    return fill(box({70, -316, 42, 90}, 6), shade(roof, 0.15)) + fill(box({-140, -196, 280, 196}, 6), wall) +
           fill(polygon({{-196, -176}, {0, -340}, {196, -176}}, 16), roof) + fill(circle({0, -240}, 27), white) +
           fill(circle({0, -240}, 20), glass) + pane({-86, -102}) + pane({86, -102}) + door(shade(roof, 0.1));
}

Art building(Color wall, int floors)
{
    // Three floors make a wall of 362. The upper rows are centred at -184 and -284, and the ground
    // floor has the door in place of a middle window. A change to the step of 100 between rows
    // needs a matching change to the 104 here, or the windows drift towards or away from the roof.
    const double height = 50 + floors * 104;
    return fill(box({-120, -height, 240, height}), wall) +
           fill(box({-132, -height - 20, 264, 34}, 14), shade(wall, 0.14)) +
           repeated(pane({-74, -184}) + pane({0, -184}) + pane({74, -184}), floors - 1, {0, -100}) + pane({-76, -72}) +
           pane({76, -72}) + door(shade(wall, 0.3));
}

Art barn()
{
    return fill(svg("M-190 0 V-210 L-126 -312 L0 -366 L126 -312 L190 -210 V0z"), red) +
           stroke(svg("M-204 -194 L-130 -314 L0 -368 L130 -314 L204 -194"), cream, 26) +
           fill(box({-92, -168, 184, 168}), shade(red, 0.18)) +
           stroke(svg("M-92 -7 V-168 H92 V-7z M0 -168 V-7 M-92 -168 L0 -7 L92 -168 M-92 -7 L0 -168 L92 -7"), cream,
                  12) +
           fill(circle({0, -258}, 40), cream) + fill(circle({0, -258}, 28), shade(red, 0.4));
}

Art tent(Color color)
{
    return stroke(svg("M0 -240 V-300"), brown, 7) + fill(polygon({{3, -304}, {58, -286}, {3, -268}}, 3), yellow) +
           fill(svg("M-216 0 Q-90 -110 -14 -250 Q0 -268 14 -250 Q90 -110 216 0z"), color) +
           fill(svg("M-84 0 Q-24 -80 0 -190 Q24 -80 84 0z"), shade(color, 0.5)) +
           withMirrorImage(fill(svg("M0 -190 Q24 -80 84 0 L112 -62 Q44 -110 0 -190z"), tint(color, 0.45)));
}

Art bench(Color color)
{
    return withMirrorImage(fill(box({92, -160, 16, 160}, 7), shade(purple, 0.45))) +
           fill(box({-130, -166, 260, 30}, 12).append(box({-130, -126, 260, 30}, 12)), color) +
           fill(box({-142, -78, 284, 26}, 12), shade(color, 0.1));
}

Art lampPost()
{
    const Color iron = Color::rgb(0x7C7AA6);
    return fill(box({-8, -320, 16, 320}).append(box({-22, -46, 44, 46}, 10)), iron) +
           fill(polygon({{-36, -376}, {36, -376}, {24, -312}, {-24, -312}}, 6), tint(yellow, 0.4)) +
           fill(polygon({{-54, -370}, {0, -406}, {54, -370}}, 6), iron) + fill(box({-28, -320, 56, 14}, 7), iron);
}

} // namespace studio::scenery
