#include "studio/kit/Kit.h"
#include "studio/kit/scenery/Props.h"
#include "studio/stories/moon/Chapters.h"
#include "studio/stories/moon/Space.h"

namespace studio::stories::moon {
namespace {

using namespace palette;

/// The rocks of one kind: their colour, how many, and where their cart stands.
struct Heap {
    Color color;
    int count;
    Point cart;
};

/// Narrow enough to end left of Next on a 4:3 screen, where Next stands in from the corner.
constexpr double panelWidth = 860;
/// From one rock to the next in the panel; four fit.
constexpr double rockSpacing = 195;
constexpr double panelHeight = 260;
constexpr double cartScale = 0.8;
/// Their wheels on the ground, level with the crew's feet.
constexpr double cartsAt = 140;
/// Beside the carts, and within a 4:3 screen.
constexpr double crewAt = 595;
constexpr double crewScale = 0.6;

Art moonRock(Color color)
{
    return scenery::rock(color).scaled(0.9) + fill(circle({-22, -30}, 9), tint(color, 0.6)) +
           fill(circle({18, -12}, 6), shade(color, 0.15));
}

/// Frame 1 at rest, frame 2 lifted a little with a glow.
Clip rockToCarry(Color color)
{
    Clip rock(2);
    rock.add(glowAround({}, 90, tint(color, 0.4), 0.8)).onFrame(2).deaf();
    rock.add(moonRock(color)).scaled(1.3).onFrame(1);
    rock.add(moonRock(color)).scaled(1.45).onFrame(2);
    rock.add(touchArea(circle({}, 110)));
    return rock.stopAt(1);
}

/// A little wheeled tub, empty, in the colour of the rocks that it takes. Its front hides the lower half of the
/// rocks heaped in it, so the rocks go between `tubBack` and `tubFront`.
Art tubBack(Color color)
{
    return widgets::groundShadow(330).at(0, 150) + fill(box({-166, -66, 332, 40}, 20), shade(color, 0.35));
}

Art wheel(Color color)
{
    return fill(circle({}, 36), shade(color, 0.7)) + fill(circle({}, 22), tint(color, 0.55)) +
           fill(circle({}, 9), white) + fill(circle({-8, -12}, 6), tint(color, 0.8));
}

Art tubFront(Color color)
{
    const Path body = polygon({{-158, -46}, {158, -46}, {128, 112}, {-128, 112}}, 24);
    const Art handle = fill(thicken(polyline({{150, -20}, {196, -80}}), 16), shade(color, 0.3)) +
                       fill(box({180, -104, 50, 28}, 14), tint(color, 0.3));
    Art tub = handle + fill(body, color) + fill(intersect(body, box({-170, 84, 340, 40})), shade(color, 0.22)) +
              fill(box({-176, -60, 352, 30}, 15), tint(color, 0.45)) +
              fill(box({-150, -56, 120, 10}, 5), tint(color, 0.75));
    for (const double x : {-96.0, 96.0})
        tub =
            tub + fill(box({x - 7, -24, 14, 100}, 7), shade(color, 0.1)) + fill(circle({x, -14}, 5), tint(color, 0.6));
    for (const double x : {-92.0, 92.0})
        tub = tub + wheel(color).at(x, 116);
    return tub;
}

/// Three in a row, and the next three heaped on them.
Point rockInCart(int rock)
{
    return {-95.0 + 95 * (rock % 3), -80.0 - 40 * (rock / 3)};
}

/// A cart that shows on frame n the n − 1 rocks that have come, and their number. On its last frame it is full.
Clip cart(const Heap& heap, int which)
{
    Clip clip(heap.count + 1);
    clip.add(tubBack(heap.color));
    for (int frame = 2; frame <= heap.count + 1; ++frame)
        for (int rock = 0; rock < frame - 1; ++rock)
            clip.add(moonRock(heap.color).scaled(0.55)).at(rockInCart(rock)).onFrame(frame);
    clip.add(tubFront(heap.color));
    for (int frame = 2; frame <= heap.count + 1; ++frame)
        clip.add(widgets::badge(std::to_string(frame - 1), tint(heap.color, 0.7))).at(0, 30).onFrame(frame);
    clip.label(heap.count + 1, "visible_glow" + std::to_string(which));
    return clip.stopAt(1);
}

Clip counter(int total)
{
    Clip clip(total + 1);
    clip.add(widgets::slab(300, 130, tint(purple, 0.2), 60));
    for (int frame = 1; frame <= total + 1; ++frame)
        clip.add(lettering(std::to_string(frame - 1), 90, white)).at(50, 0).onFrame(frame);
    clip.add(widgets::goldStar(90)).at(-80, 0);
    return clip.stopAt(1);
}

Cartoon countingGame(const std::vector<Heap>& heaps, int variant)
{
    Cartoon play(scenery::space(variant));
    play.play(Role(plum, {-crewAt, 250}, {}, crewScale).does(Act::Clap));
    play.play(Role(mango, {crewAt, 250}, {}, crewScale).does(Act::Wave));

    Clip panel;
    panel.add(widgets::panel(panelWidth, panelHeight, tint(blue, 0.2))).at(0, -panelHeight / 2);
    int total = 0;
    for (int i = 0; const Heap& heap : heaps) {
        const std::string number = std::to_string(++i);
        Clip set;
        for (int rock = 0; rock < heap.count; ++rock) {
            // Each rock rests in a dip of moon dust, which stays when the rock has gone to its cart.
            const double x = rockSpacing * (rock - (heap.count - 1) / 2.0);
            set.add(fill(ellipse({x, 36}, 88, 22), shade(cream, 0.07)) + fill(ellipse({x - 40, 30}, 18, 5), white));
            set.add("o" + number, rockToCarry(heap.color)).at(x, 0);
        }
        panel.add("set" + number, set).at(0, -panelHeight / 2);
        play.add("glow" + number, glowAround({}, 200, tint(heap.color, 0.3), 0.7)).at(heap.cart).deaf();
        play.add("o" + number + "target", cart(heap, i)).scaled(cartScale).at(heap.cart);
        total += heap.count;
    }
    play.add("panel", panel);
    play.add("CountStar", counter(total)).at(0, -380);

    // Nothing shows at rest, on frame 1.
    Clip sparkle(15);
    sparkle.add(widgets::starBurst(200, 14)).from(2).deaf();
    play.add("stars", sparkle.stopAt(1)).deaf();
    play.add("dragHand", widgets::stillHand());
    play.hear(6, voice("Put the rocks in the carts!"));
    return play;
}

} // namespace

Art cartOfRocks(Color color, int rocks)
{
    Art heap;
    for (int rock = 0; rock < rocks; ++rock)
        heap = heap + moonRock(color).scaled(0.55).at(rockInCart(rock));
    return tubBack(color) + heap + tubFront(color);
}

void writeRockCounting(Storybook& book, int round)
{
    const std::vector<Heap> first = {{Color::rgb(0xB9B2E0), 3, {-290, cartsAt}}, {tint(teal, 0.2), 2, {290, cartsAt}}};
    const std::vector<Heap> second = {{tint(pink, 0.3), 2, {-350, cartsAt}},
                                      {tint(yellow, 0.2), 4, {0, cartsAt}},
                                      {tint(blue, 0.3), 1, {350, cartsAt}}};
    book.game("mainMovieClip", countingGame(round == 1 ? first : second, round)).with("confity", confetti());
}

} // namespace studio::stories::moon
