#include "studio/kit/Kit.h"
#include "studio/stories/carnival/Fair.h"
#include "studio/stories/carnival/Games.h"

namespace studio::stories::carnival {
namespace {

using namespace palette;

constexpr Point rodHome{-600, -160};
/// Where the line ends, from the grip.
constexpr Point hookAt{250, 290};
constexpr Point tipAt{250, -250};
constexpr Color water = Color::rgb(0x4FB3E8);

Art ring()
{
    return stroke(circle({}, 22), red, 9) + fill(box({-4, 20, 8, 26}, 3), red);
}

Clip floatingDuck(int number)
{
    Clip clip(2);
    clip.add(waitingBeatOf(Clip::floating(touchArea(ellipse({}, 120, 90)) + duck(), 48, number))).onFrame(1);
    clip.add("ring", waitingBeatOf(Clip::floating(ring(), 48, number))).at(30, -130).onFrame(1);
    return clip.stopAt(1);
}

Art pole()
{
    return stroke(polyline({{0, 40}, tipAt}), wood, 16) + stroke(polyline({{0, 40}, {60, -60}}), red, 22) +
           fill(circle(tipAt, 10), red);
}

Art line(Point to)
{
    return stroke(polyline({tipAt, to}), ink.withAlpha(0.75), 4);
}

Art hookArt()
{
    return stroke(svg("M0 -20 V10 C0 34 -26 34 -26 14"), Color::rgb(0x8A94A8), 7);
}

/// The rod reels the duck up and swings it over to the bank; the lift is done on frame 35. One animation lifts the
/// near ducks and another the far ones, and the board fills in the order of catching, so every duck in the pond
/// looks alike: what comes up on the line, and what the board shows, is the duck that was hooked.
Clip pickup()
{
    constexpr int frames = 40;
    Clip clip(frames);
    const auto lifted = [](double t) { return Point{hookAt.x, hookAt.y - 380 * t}; };
    Clip reel(frames);
    for (int frame = 1; frame <= frames; ++frame) {
        const double t = std::clamp((frame - 4) / 26.0, 0.0, 1.0);
        reel.add(line(lifted(t)) + duck().scaled(0.8).rotated(-20 + 40 * t).at(lifted(t) + Point{0, 60}))
            .onFrame(frame);
    }
    clip.add(reel);
    clip.add(pole());
    clip.add(widgets::splash(water, 140, 12)).at(hookAt).during(3, 14);
    clip.add(widgets::sparkles(120)).at(hookAt - Point{0, 320}).during(26, frames);
    return clip;
}

Clip rod()
{
    const Art reach = touchArea(box({-80, -280, 420, 620}));
    Clip clip(4);
    clip.add(reach + line(hookAt) + pole() + hookArt().at(hookAt)).onFrame(1);
    clip.add(reach + line(hookAt) + pole()).onFrame(2);
    clip.add("hook", hookArt()).at(hookAt).onFrame(2);
    clip.add("pickup1", pickup()).onFrame(3);
    clip.add("pickup2", pickup()).onFrame(4);
    return clip.stopAt(1);
}

/// The wooden rail along the near bank, its boards standing in the grass.
Art rail()
{
    Art art = fill(box({-700, 470, 1640, 110}, 20), shade(wood, 0.12));
    for (int board = 1; board < 12; ++board)
        art += fill(box({-700 + board * 136.0 - 3, 500, 6, 80}, 3), shade(wood, 0.3));
    return art + fill(box({-710, 430, 1660, 60}, 30), wood) + fill(box({-690, 438, 1620, 16}, 8), tint(wood, 0.4));
}

Clip scoreBoard()
{
    // The board hangs from its top-right corner.
    Clip board;
    board.add(widgets::slab(560, 150, Color::rgb(0x6C4BB8), 36).centred()).at(-300, 95);
    for (int number = 1; number <= 6; ++number) {
        const Art shape = duck().scaled(0.34);
        board.add("duckShape" + std::to_string(number), Clip::ofFrames({shape.tinted(white, 1).faded(0.55), shape}))
            .at(-300 + 85 * (number - 3.5), 100);
    }
    return board;
}

} // namespace

Cartoon fishingDucks()
{
    constexpr Point ducks[] = {{-320, 230}, {-60, 330}, {200, 220}, {440, 330}, {620, 210}, {120, 420}};
    Cartoon game(fairCloseUp(2));
    game.add(stall(blue)).at(120, 150).scaled(1.2, 0.85);
    game.add(fill(ellipse({120, 320}, 780, 200), shade(blue, 0.35)) + fill(ellipse({120, 310}, 740, 175), water) +
             fill(ellipse({-80, 270}, 180, 22), white.withAlpha(0.35)));
    for (int number = 1; number <= int(std::size(ducks)); ++number)
        game.add("duck" + std::to_string(number), floatingDuck(number)).at(ducks[number - 1]);
    game.add(rail());
    game.add("scoreBoard", scoreBoard()).at(680, -520);
    game.add("fishingRod", rod()).at(rodHome);
    game.add("handDrag", widgets::stillHand());
    return game.hear(6, voice("Catch the ducks with the rod!"));
}

} // namespace studio::stories::carnival
