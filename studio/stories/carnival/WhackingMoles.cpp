#include "studio/kit/Kit.h"
#include "studio/stories/carnival/Fair.h"
#include "studio/stories/carnival/Games.h"

namespace studio::stories::carnival {
namespace {

using namespace palette;

constexpr int moleCount = 6;
constexpr Color earth = Color::rgb(0x7A4E2D);

Art holeBack()
{
    return fill(ellipse({0, 0}, 150, 50), shade(earth, 0.5));
}

Art holeFront()
{
    return fill(subtract(ellipse({0, 10}, 175, 66), ellipse({0, -6}, 150, 46)), earth) +
           fill(ellipse({-60, 40}, 30, 10), tint(earth, 0.3));
}

/// What shows above the rim of the hole.
Path aboveTheRim()
{
    return unite(box({-200, -420, 400, 420}), ellipse({0, 0}, 150, 50));
}

/// Up, a look round, and down again; 60 frames. The moves lie on this clip's own timeline, so that a stop holds them.
Clip poppingUp()
{
    Clip clip(60);
    clip.add(touchArea(box({-170, -300, 340, 360})));
    clip.add(mole())
        .key(1, {.y = 260})
        .key(9, {.y = -100}, Ease::BackOut)
        .key(30, {.y = -100, .rotation = 8})
        .key(44, {.y = -100, .rotation = -8})
        .key(54, {.y = 270}, Ease::QuadIn);
    return clip.confineTo(aboveTheRim());
}

Clip bonked()
{
    Clip clip(16);
    clip.add(mole()).key(1, {.y = -100}).key(4, {.y = -60, .scaleY = 0.7}).key(16, {.y = 260}, Ease::QuadIn);
    clip.confineTo(aboveTheRim());
    Clip hit(16);
    hit.add(clip);
    hit.add(widgets::starBurst(150, 14)).at(0, -160).during(1, 15);
    // Each hit mole plays this through, so the hammer strikes and is gone at once: quick hits on two moles show
    // one hammer at a time.
    hit.add(picture("hammer", 170).rotated(-30))
        .at(110, -230)
        .key(1, {.rotation = 30})
        .key(4, {.rotation = -10})
        .during(1, 6);
    return hit;
}

Clip moleHole(int number)
{
    Clip clip(3);
    clip.add(holeBack());
    clip.add("idle", poppingUp()).onFrame(1).stopped();
    clip.add("tap", bonked()).onFrame(2).stopped();
    clip.add(holeFront());
    clip.add(waitingBeatOf(Clip::looping(widgets::goldStar(90), 36, moves::bob(10))))
        .at(0, -60)
        .onFrame(3)
        .startingAt(number * 5);
    return clip.stopAt(1);
}

Clip starMeter()
{
    std::vector<Piece> frames;
    for (int hits = 0; hits <= moleCount; ++hits) {
        Art meter = widgets::slab(620, 120, Color::rgb(0x6C4BB8), 60).centred();
        for (int i = 0; i < moleCount; ++i) {
            const Art star = widgets::goldStar(80).at(-250 + i * 100, 0);
            meter += i < hits ? star : star.tinted(white, 1).faded(0.4);
        }
        frames.push_back(meter);
    }
    return Clip::ofFrames(frames);
}

/// The stall's board: a patch of lawn in a wooden frame, standing on the grass. It fits inside the 1440 that a 4:3
/// screen shows, and ends above Previous and Next in the bottom corners.
Art moleBoard()
{
    const Color wood = Color::rgb(0xC98B52), lawn = Color::rgb(0x8ED081);
    const Rect frame{-680, -104, 1360, 520}, patch{-640, -68, 1280, 436};
    Art board = widgets::groundShadow(1440).at(0, frame.bottom() + 22);
    board += widgets::slab(frame.width, frame.height + 24, wood, 56).at(frame.centre().x, frame.centre().y + 12);
    board += stroke(box(Rect::around(frame.centre(), frame.width - 22, frame.height - 22), 48), tint(wood, 0.3), 6);
    for (double x : {-650.0, 650.0})
        for (double y : {-74.0, 386.0})
            board += fill(ellipse({x, y}, 9, 9), shade(wood, 0.35));
    board += fill(box(patch, 34), linearGradient({0, patch.y}, tint(lawn, 0.25), {0, patch.bottom()}, lawn));
    // A shade along the frame's inner edge, so that the lawn lies a little below it.
    board += stroke(box(patch, 34), shade(lawn, 0.2).withAlpha(0.35), 10);
    for (const auto& [x, y] : {std::pair{-590.0, 356.0}, {-230, 226}, {230, 226}, {600, 346}, {-590, -24}, {590, -14}})
        board += scenery::grass(shade(lawn, 0.2)).scaled(0.8).at(x, y);
    for (const auto& [x, y, color] : {std::tuple{-580.0, 176.0, pink}, {580, 186, yellow}, {-250, 346, purple}})
        board += scenery::flower(color).scaled(0.4).at(x, y);
    return board;
}

} // namespace

Cartoon whackingMoles()
{
    constexpr Point holes[] = {{-410, 36}, {0, 16}, {410, 36}, {-430, 266}, {0, 286}, {430, 266}};
    Cartoon game(fairCloseUp(3));
    game.add(moleBoard());
    for (int number = 1; number <= moleCount; ++number)
        game.add("whack" + std::to_string(number), moleHole(number)).at(holes[number - 1]);
    game.add("star", starMeter()).at(0, -430);
    return game.hear(6, voice("Tap the moles when they pop up!"));
}

} // namespace studio::stories::carnival
