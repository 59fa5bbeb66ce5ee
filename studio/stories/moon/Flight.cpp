/*
 * Builds the star-collecting game and the landing that closes it. The game's pieces go to the book
 * under names, as clips beside a still main cartoon, and the landing is added last, as a scene
 * that follows the game. The catch bar nests one clip in another, the fill within the bounce, and
 * both are handed over standing still, so that the one can change without the other.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/moon/Chapters.h"
#include "studio/stories/moon/Space.h"

namespace studio::stories::moon {
namespace {

using namespace palette;

/// Touches down on the moon, and the crew hop out to look around.
Cartoon landing()
{
    // The frame of touchdown, where the slide ends and the confetti and the thud begin. The rest
    // counts on from it: Plum at 52, the cheer at 54 and Mango at 58, within the scene's 96
    // frames.
    constexpr int down = 44;
    Cartoon scene(scenery::space(1), 96);
    scene.add(rocket(false, false))
        .rotated(-90)
        .move(1, down, moves::slide({-160, -700}, {-160, ground - 280}, Ease::QuadOut))
        .from(1);
    scene.add(widgets::confettiBurst(260, 24)).at(-160, ground - 20).from(down).deaf();
    scene.play(Role(plum, {-300, ground}).does(Act::Cheer), down + 8);
    scene.play(Role(mango, {40, ground}).walksTo(260, 30, Act::Jump).does(Act::Wave), down + 14);
    return scene.hear(down, effect(Effect::Thud)).hear(down + 10, effect(Effect::Cheer).quieter(6));
}

/// Five stars fill it: each fills 7 frames more, from frame 1.
constexpr int fillFrames = 36;
constexpr double barWidth = 560;
constexpr double barHeight = 130;
constexpr int stars = 6;

Clip twinklingStar(int which)
{
    Clip star(48);
    star.add(glowAround({}, 110, tint(yellow, 0.3), 0.6)).deaf();
    // The last argument runs from 1/6 for the first star to 1 for the sixth, so that they don't
    // share one pulse. The 6.0 has to match `stars`.
    star.add(widgets::goldStar(190)).loop(moves::recurring(moves::pulse(0.08), 1, which / 6.0));
    star.add(touchArea(circle({}, 110)));
    return star;
}

Clip loadingBar()
{
    const double inner = barWidth - 150;
    Clip bar(fillFrames);
    for (int frame = 2; frame <= fillFrames; ++frame) {
        // Frame 1 stays empty. The full width is 410, so one star, which leads to frame 8, shows
        // 410 * 7 / 35 = 82, and the fifth reaches frame 36 and the whole 410.
        const double width = inner * (frame - 1) / (fillFrames - 1);
        bar.add(fill(box({-inner / 2, -22, width, 44}, 22), yellow)).onFrame(frame);
    }
    return bar;
}

/// The bar's own bounce after each star.
Clip catchBar()
{
    Clip bar(8);
    bar.add(widgets::slab(barWidth, barHeight, tint(blue, 0.15), barHeight / 2)).at(-60, 0);
    bar.add(fill(box({-(barWidth - 150) / 2, -22, barWidth - 150, 44}, 22), shade(blue, 0.35))).at(-60, 0);
    bar.add("loadingBar", loadingBar()).at(-60, 0).stopped();
    bar.add(widgets::goldStar(110)).at(barWidth / 2 - 70, 0).move(1, 8, moves::swell(0.3));
    Clip hit;
    hit.add(fill(circle({}, 2), clear));
    bar.add("hit", hit).at(barWidth / 2 - 70, 0);
    return bar.stopAt(1);
}

} // namespace

void writeFlight(Storybook& book)
{
    // The strips scroll over a still wash, which the screen is fitted to, and touches fall through them to it.
    Cartoon behind(emptySpace());
    behind.hear(6, voice("Tap the stars!"));
    book.game("sc", behind);
    for (int strip = 1; strip <= 3; ++strip)
        book.with("bg" + std::to_string(strip), Clip::untouchable(Cartoon(outerSpace(strip - 1))));
    const Art planets[] = {picture("ringed-planet", 260), picture("full-moon-face", 260), flyingSaucer(260)};
    for (int i = 0; const Art& planet : planets)
        book.with("planet" + std::to_string(++i), waitingBeatOf(Clip::floating(planet, 72, 0, 10)));
    book.with("rocket", waitingBeatOf(Clip::floating(rocket(), 36, 0, 8)));
    for (int i = 1; i <= stars; ++i)
        book.with("star" + std::to_string(i), twinklingStar(i));
    book.with("cmpBar", catchBar()).with("tapHand", widgets::tappingHand()).with("confity", confetti());
    book.scene(landing());
}

} // namespace studio::stories::moon
