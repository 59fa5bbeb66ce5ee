#include "studio/stories/moon/Space.h"
#include "studio/kit/Kit.h"
#include "studio/kit/scenery/Scene.h"

namespace studio::stories::moon {

using namespace palette;

namespace {

// One wash for every variant, so that strips of space meet without a seam.
void washOfSpace(scenery::Scene& scene)
{
    scene.wash(Color::rgb(0x1D2468), Color::rgb(0x3E4FB0));
}

} // namespace

Clip outerSpace(int variant)
{
    scenery::Scene scene(variant);
    washOfSpace(scene);
    scene.stars(1080);
    // Soft clouds of star dust, so that space is never bare. Each stays within the frame from side to side, since a
    // cloud cut off at an edge leaves a seam where strips of space meet.
    for (auto [x, y, size] : {std::tuple{420, 260, 420}, {1500, 760, 520}, {2140, 300, 380}})
        scene.paint(glowAround({double(x), double(y)}, size, scene.pick({purple, teal, pink}), 0.35));
    const int thing = scene.pick({0, 1, 2});
    scene.put(thing == 2 ? flyingSaucer(150) : picture(thing == 0 ? "satellite" : "comet", 150),
              scene.pick({2050, 1200, 600}), scene.pick({860, 180, 700}));
    for (auto [x, y] : {std::pair{260, 880}, {1180, 140}, {2400, 620}})
        scene.animate(widgets::sparkle(tint(yellow, 0.3)), x, y, moves::twinkle(1, x / 1000.0));
    return scene.finish();
}

Clip emptySpace()
{
    scenery::Scene scene(0);
    washOfSpace(scene);
    return scene.finish();
}

Art flyingSaucer(double size)
{
    const Color metal = Color::rgb(0xC9CCD8);
    // A beam that widens as it falls and fades out, rounded at its foot, so that it ends in no edge.
    const Path beam = unite(svg("M-60 20 L60 20 L150 250 L-150 250z"), ellipse({0, 250}, 150, 40));
    Art saucer = fill(beam, linearGradient({0, 20}, tint(yellow, 0.2).withAlpha(0.8), {0, 290}, yellow.withAlpha(0)));
    saucer +=
        fill(ellipse({0, -40}, 110, 100), tint(teal, 0.35)) + fill(ellipse({-40, -80}, 26, 18), white.withAlpha(0.8));
    saucer += fill(ellipse({0, 24}, 250, 66), shade(metal, 0.3)) + fill(ellipse({0, 8}, 250, 62), metal);
    saucer += fill(ellipse({0, -10}, 200, 26), tint(metal, 0.5));
    for (int i = 0; i < 5; ++i)
        saucer += fill(circle({-160 + i * 80.0, i == 0 || i == 4 ? 20.0 : 26.0}, 16), nth(i));
    return saucer.rotated(-12).scaled(size / 500);
}

Clip rocket(bool flying, bool crewed)
{
    Clip clip(12);
    if (flying) {
        Clip flame(12);
        const Art fire = fill(svg("M0 -60 C-150 -50 -230 0 -260 0 C-230 0 -150 50 0 60z"), orange) +
                         fill(svg("M0 -34 C-90 -30 -140 0 -160 0 C-140 0 -90 30 0 34z"), yellow);
        flame.add(fire).loop(moves::pulse(0.12, 2));
        clip.add(flame).at(-220, 18).deaf();
    }
    clip.add(picture("rocket", 560)).rotated(45);
    if (crewed)
        // Plum at the rocket's own window, and Mango at one more behind it.
        for (auto [member, x, radius] : {std::tuple{plum, 150.0, 72.0}, {mango, 0.0, 58.0}}) {
            const Art window =
                fill(circle({}, radius), Color::rgb(0x9C98AE)) + fill(circle({}, radius - 12), tint(blue, 0.55)) +
                cast::portrait(member, {.mouth = cast::Mouth::Grin}).scaled(radius / 300).at(0, radius * 0.6);
            clip.add(window).at(x, 14);
        }
    return clip;
}

} // namespace studio::stories::moon
