// The three celebrations: monsters dance on a cloud while things to pop float up.

#include "studio/kit/Recipe.h"
#include "studio/kit/cast/Cast.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"
#include "studio/kit/widgets/Widgets.h"

namespace studio::shell {
namespace {

using namespace palette;

constexpr int frames = 132;
constexpr int entered = 12;
// The way out takes the last nine frames, and the glow, the dancers and the prize all start it
// together.
constexpr int leaving = frames - 9;
constexpr int bubbleCount = 14;

struct Party {
    Color color;
    Art prize;
    std::array<cast::Member, 3> dancers;
    Art hat;
    /// Whole on frame 1; played on, it pops and stops empty.
    std::function<Clip(int index)> poppable;
};

// Frame 1 holds the whole star and its touch area, frames 2 to 13 the burst, and frame 14 nothing.
// Stopping there keeps it from running round to the whole star again.
Clip poppingStar(Color color)
{
    constexpr int popFrames = 14;
    Clip clip(popFrames);
    clip.add(touchArea(circle({}, 105)) + fill(star({}, 112, 66, 5, 18), white) + fill(star({}, 94, 54, 5, 14), color))
        .onFrame(1);
    clip.add(widgets::starBurst(190, popFrames)).during(2, popFrames - 1);
    clip.stopAt(popFrames);
    return clip;
}

Clip toyInBubble(int index)
{
    const char* toys[] = {"tropical-fish", "strawberry", "butterfly", "lollipop", "lady-beetle"};
    Clip clip = widgets::poppingBubble(100);
    // The toy is there on frame 1 only, so it vanishes as soon as the bubble begins to pop.
    clip.add(picture(toys[index % 5], 115)).onFrame(1);
    return clip;
}

/// The shell finds these by the "mc" in their names, and plays `mc2.mc3` at a tap.
Clip risingBubble(const Clip& poppable, int index)
{
    Clip swaying(48);
    swaying.add("mc3", poppable).stopped().loop(moves::drift(22, 1, index % 4 / 4.0));
    // Bubbles set off four frames apart, from 1 to 53, but arrive only two apart, from 104 to 130.
    // Later ones are therefore quicker: the first takes 103 frames and the last 77. A larger
    // `bubbleCount` shortens the first one's trip too, and every start must stay before its end.
    const int start = 1 + index * 4;
    Clip rising(frames);
    rising.add("mc2", swaying)
        .move(start, frames - (bubbleCount - index) * 2, moves::slide({}, {0, -1560}, Ease::Linear));
    return rising;
}

Art glow(Color color)
{
    Art art = fill(box(wholeScreen), linearGradient({0, -540}, tint(color, 0.6), {0, 540}, tint(color, 0.1)));
    // The rays are about 26 degrees apart and 12 wide, so the gaps are a little wider than the
    // rays. They reach past the screen, hence the clipping below.
    for (int ray = 0; ray < 14; ++ray)
        art +=
            fill(polygon({{}, {1600, -170}, {1600, 170}}), white.withAlpha(0.18)).rotated(ray * 360.0 / 14).at(0, -200);
    return art.clippedTo(box(wholeScreen));
}

Clip dancersOnCloud(const Party& party)
{
    Art bank;
    // An odd negative `puff` leaves -1, which still counts as true, so the small and large puffs
    // match on both sides. The bank sinks by 12 with each step from the middle.
    for (int puff = -6; puff <= 6; ++puff)
        bank += fill(circle({puff * 215.0, 560.0 + std::abs(puff) * 12}, puff % 2 ? 170 : 200), white);
    Clip clip;
    clip.add(bank);
    // The second argument counts on from the first dancer's number, which gives the three
    // neighbours three different values.
    for (int i = 0; i < 3; ++i)
        clip.add(cast::dance(party.dancers[std::size_t(i)], party.dancers[0] + i, {.hat = party.hat}))
            .scaled(i == 1 ? 1.0 : 0.85)
            .at((i - 1) * 430, i == 1 ? 460 : 450);
    return clip;
}

// The glow, dancers, prize, confetti and bubbles share one timeline and are added from back to
// front. The bubbles come last so that nothing covers what is to be tapped.
Clip celebration(const Party& party)
{
    Clip clip = screenClip(frames);
    clip.add(glow(party.color)).move(1, 6, moves::fadeIn()).move(leaving, frames, moves::fadeOut());
    clip.add(dancersOnCloud(party))
        .move(1, entered, moves::slide({0, 680}, {}, Ease::CubicOut))
        .move(leaving, frames, moves::slide({}, {0, 680}, Ease::QuadIn));

    // The prize has a clip of its own, so its floating and sparkles go on while the outer moves
    // pop it in and out.
    Clip prize;
    prize.add(Clip::floating(party.prize.height(300).centred(), 36, 0, 12));
    prize.add(widgets::sparkles(260));
    clip.add(prize).at(0, -290).from(4).move(4, entered + 4, moves::popIn()).move(leaving, frames, moves::popOut());
    clip.add(widgets::confettiRain(wholeScreen, 50)).during(4, frames - 3).deaf();

    // Since 5 and 14 share no factor, `i * 5 % bubbleCount` visits each column once in a scattered
    // order: x is -624, then -144, then 336. With a count divisible by 5, bubbles would share
    // columns, and 6.5 is the middle of 0 to 13.
    for (int i = 0; i < bubbleCount; ++i)
        clip.add("mc" + std::to_string(i + 1), risingBubble(party.poppable(i), i))
            .at((i * 5 % bubbleCount - 6.5) * 96, 690)
            .solid();
    return clip;
}

void cook(Studio& studio)
{
    const Party parties[] = {
        {blue,
         picture("trophy"),
         {cast::Rosie, cast::Plum, cast::Sunny},
         cast::partyHat(),
         [](int index) { return widgets::poppingBalloon(nth(index)); }},
        {teal, widgets::goldStar(), {cast::Berry, cast::Mango, cast::Pixie}, {}, toyInBubble},
        {purple,
         picture("sports-medal"),
         {cast::Minty, cast::Cherry, cast::Spike},
         cast::crown(),
         [](int index) { return poppingStar(nth(index)); }},
    };
    // The order of the table decides which party becomes `victory1`, `victory2` and `victory3`.
    for (int number = 1; const Party& party : parties)
        studio.clip("VictoryAnimation/SWF/victory" + std::to_string(number++),
                    Clip::holding("bgameover", celebration(party)));
}

const Recipe recipe{"victory", cook};

} // namespace
} // namespace studio::shell
