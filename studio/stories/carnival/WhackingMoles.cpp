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

} // namespace

Cartoon whackingMoles()
{
    constexpr Point holes[] = {{-420, 110}, {0, 80}, {420, 110}, {-480, 360}, {0, 390}, {480, 360}};
    Cartoon game(fairCloseUp(3));
    // Inside the 1440 that a 4:3 screen shows, so that the patch keeps its rounded corners there too.
    game.add(fill(box({-700, -40, 1400, 580}, 60), Color::rgb(0x8ED081)));
    game.add(fill(box({-700, -40, 1400, 40}, 20), Color::rgb(0xA8E09B)));
    for (int number = 1; number <= moleCount; ++number)
        game.add("whack" + std::to_string(number), moleHole(number)).at(holes[number - 1]);
    game.add("star", starMeter()).at(0, -430);
    return game.hear(6, voice("Tap the moles when they pop up!"));
}

} // namespace studio::stories::carnival
