// The fruits and the desserts, which wake up with a face.

#include "studio/kit/art/Arrange.h"
#include "studio/tracing/dots/Acts.h"

namespace studio::dots {
namespace {

using namespace palette;
using namespace acts;

constexpr Color ripe = Color::rgb(0xFA4D56);
constexpr Color leafGreen = Color::rgb(0x2FC56F);

// These are drawn here because the picture set's own leave no room for a face.

Art strawberry()
{
    // Seeds are given for the right half only and mirrored. None sits near the middle, where the
    // face goes.
    const Art seed = fill(ellipse({}, 15, 24), tint(yellow, 0.4));
    const Art half = seed.at(300, -130) + seed.at(130, -160) + seed.at(320, 30) + seed.at(190, 250) + seed.at(60, 340);
    // The star is squashed to 0.42 of its height, so its points reach about 143 up and down
    // instead of 340 and it looks like a collar seen from the side.
    const Art leaves = fill(star({}, 340, 150, 7, 24), leafGreen).scaled(1, 0.42).rotated(180).at(0, -340);
    return fill(svg("M0 -350 C250 -400 440 -300 420 -70 C400 170 170 480 0 480 C-170 480 -400 170 -420 -70 C-440 -300 "
                    "-250 -400 0 -350z"),
                ripe) +
           withMirrorImage(half) + stroke(svg("M0 -360 Q0 -450 36 -490"), shade(leafGreen), 50) + leaves;
}

Art watermelon()
{
    // With y growing downwards, the arc from 0 to 180 is the lower half of a disc, and close()
    // draws the flat cut along y = 0. The slices share a centre, so the radii 560, 505 and 465
    // leave rinds of 55 and 40.
    const auto slice = [](double radius, Color color) { return fill(arc({}, radius, 0, 180).close(), color); };
    const Art seed = fill(ellipse({}, 15, 26), ink);
    return slice(560, shade(leafGreen)) + slice(505, tint(green, 0.6)) + slice(465, ripe) +
           withMirrorImage(seed.rotated(-70).at(370, 80) + seed.rotated(-45).at(290, 230) +
                           seed.rotated(-20).at(120, 360));
}

Art grapes()
{
    const auto grape = [](Point centre, double depth) {
        return fill(circle(centre, 135), shade(tint(purple, 0.15), depth)) +
               fill(ellipse(centre + Point{-56, -62}, 22, 16), tint(purple, 0.6));
    };
    // The bottom grape is painted first and the large one last, to look nearest. That one has no
    // shading or highlight, as the face is placed on it.
    return stroke(svg("M0 -300 Q0 -430 50 -490"), brown, 50) +
           fill(svg("M10 -390 C-60 -540 -240 -540 -330 -440 C-240 -340 -90 -320 10 -390z"), leafGreen) +
           grape({0, 380}, 0.2) +
           withMirrorImage(grape({115, 200}, 0.12) + grape({310, -190}, 0.2) + grape({220, 10}, 0.06) +
                           grape({110, -220}, 0.1)) +
           fill(circle({0, 0}, 170), tint(purple, 0.15));
}

Art cupcake()
{
    const Path paper = polygon({{-370, 130}, {370, 130}, {280, 500}, {-280, 500}}, 36);
    const Art pleats = withMirrorImage(stroke(svg("M80 200 L62 450 M240 200 L190 450"), shade(blue), 22));
    const Color icing = tint(pink, 0.3);
    // The icing is built from the top down, each tier overlapping the one above. The lowest ends
    // at y = 190, which hides the top edge of the paper at 130.
    return fill(paper, blue) + pleats + fill(circle({0, -430}, 76), ripe) +
           fill(box({-190, -380, 380, 200}, 100), tint(icing, 0.3)) + fill(box({-330, -250, 660, 300}, 140), icing) +
           fill(box({-430, -70, 860, 260}, 130), icing);
}

Art cookie()
{
    // The chips form a ring and leave the middle free for a face 520 wide.
    const Art chips = fill(discs({{{-250, -260}, 62},
                                  {{40, -340}, 48},
                                  {{290, -220}, 58},
                                  {{385, 60}, 42},
                                  {{220, 320}, 62},
                                  {{-70, 370}, 44},
                                  {{-310, 230}, 56},
                                  {{-390, -30}, 38}}),
                           shade(brown, 0.35));
    // The upper disc is smaller and shifted up and left, so the dark rim is 38 wide on the right
    // but only 22 on the left, like a shadow.
    return fill(circle({}, 500), shade(wood, 0.08)) + fill(circle({-8, -14}, 470), Color::rgb(0xF3BD78)) + chips;
}

Subject lively(const Art& art, Act act, Point face, double faceWidth = 440)
{
    return {.parts = {{art}}, .act = std::move(act), .faces = {{face, faceWidth}}};
}

/// For a sweet whose pattern is too busy to carry a face.
Subject livelyOnIcing(const Art& art, Act act, Point face, double radius)
{
    // The face sits a sixth of the radius above the disc's centre and is 1.6 radii wide. For the
    // candy's radius of 215 that is about 36 up and 344 across, inside a disc 430 wide.
    return lively(art + fill(circle(face, radius), cream), std::move(act), face - Point{0, radius / 6}, radius * 1.6);
}

// This does not go through lively(), which gives only one face. Each face is 320 wide and centred
// 270 from the middle, so a gap of 220 remains between them.
Subject cherries()
{
    return {.parts = {{picture("cherries", 1000)}},
            .act = leap(3),
            .faces = {{{-270, 220}, 320}, {{270, 220}, 320}},
            .dots = {{68, 0}, {98, 34}, {100, 76}, {76, 100}, {24, 100}, {0, 76}, {22, 42}}};
}

} // namespace

std::vector<Subject> fruits()
{
    // Face places and widths are fitted to each drawing by hand, so a changed picture needs its
    // numbers checked again.
    return {
        lively(picture("red-apple", 1000), somersault(), {0, 70}, 520),
        lively(picture("tangerine", 1000), swell(), {0, 90}, 500)
            .withDots({{12, 0}, {52, 16}, {90, 34}, {100, 68}, {72, 97}, {28, 97}, {0, 68}, {10, 34}}),
        lively(picture("pear", 1000), jiggle(), {110, 170})
            .withDots({{45, 8}, {74, 32}, {100, 62}, {84, 95}, {46, 97}, {27, 68}, {27, 38}, {0, 7}}),
        lively(picture("banana", 1000), dance(), {100, -230}, 230),
        lively(strawberry(), pirouette(), {0, 60}),
        lively(picture("pineapple", 1000), dance(Flourish::Sparkles), {70, 130}, 400),
        cherries(),
        lively(watermelon(), rock(), {0, 130}, 400),
        lively(grapes(), giggle(), {0, -10}, 420),
        lively(picture("lemon", 1000), giggle(), {70, 50}),
    };
}

std::vector<Subject> desserts()
{
    // Only the first part of the custard is used, because lively() takes a single drawing. The
    // doughnut keeps its stock parts and gets no face here.
    return {
        lively(picture("soft-ice-cream", 1000), somersault(), {0, -70}, 380),
        lively(cupcake(), leap(3), {0, -70}, 420),
        lively(stock("custard").front().art, jiggle(), {-10, -10}, 380),
        lively(picture("birthday-cake", 1000), dance(), {0, 240}, 440)
            .withDots({{26, 0}, {50, 0}, {74, 0}, {100, 33}, {99, 66}, {97, 99}, {50, 100}, {4, 99}, {1, 66}, {0, 33}}),
        lively(cookie(), roll(), {0, 20}, 520),
        {stock("doughnut"), roll()},
        livelyOnIcing(picture("candy", 1000), whirl(), {0, 0}, 215),
        lively(picture("shortcake", 1000), rock(Flourish::Hearts), {0, 130}, 440),
        livelyOnIcing(picture("lollipop", 1000), dance(), {-150, -150}, 210)
            .withDots({{36, 0}, {68, 22}, {66, 54}, {97, 97}, {36, 72}, {4, 52}, {5, 17}}),
        lively(picture("ice-cream", 1000), leap(2), {0, -120}, 360)
            .withDots({{50, 3}, {88, 3}, {96, 42}, {97, 70}, {67, 100}, {30, 100}, {0, 70}, {8, 36}}),
    };
}

} // namespace studio::dots
