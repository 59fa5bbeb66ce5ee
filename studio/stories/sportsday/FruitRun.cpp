#include "studio/kit/Kit.h"
#include "studio/kit/scenery/Strips.h"
#include "studio/stories/sportsday/Field.h"
#include "studio/stories/sportsday/Games.h"

namespace studio::stories::sportsday {
namespace {

using namespace palette;
using namespace scenery;

constexpr int meterFrames = 100;
const char* const fruits[] = {"red-apple", "banana", "pear", "strawberry", "tangerine", "peach", "cherries", "grapes"};

/// The sky above the run, as wide as the screen: the game stretches it from the top-left corner.
Clip skyBand()
{
    Art art =
        fill(box({0, 0, 2560, 760}), linearGradient({0, 0}, Color::rgb(0x8FD3FF), {0, 760}, Color::rgb(0xD9F1FF)));
    art += sun().scaled(0.8).at(2200, 170);
    for (int i = 0; i < 4; ++i)
        art += cloud().scaled(0.8 + 0.1 * (i % 2)).at(300 + i * 560, 120 + 70 * (i % 2));
    return Clip::untouchable(art);
}

/// A stretch of the orchard path, its origin at its middle: the lower part of the screen.
Clip groundStrip(int variant)
{
    constexpr double width = 2560, top = -200;
    Art art = stripHills(Color::rgb(0x9BE0A0), top, 60, variant, width).at(-width / 2, 0);
    art += fill(box({-width / 2 - 4, top + 60, width + 8, 540 - top - 60}), Color::rgb(0x6FD07A));
    for (int i = 0; i < 4; ++i)
        art += fruitTree(nth(i + variant), i % 2 ? green : emerald).scaled(0.55).at(-1000 + i * 640, top + 90);
    art += fill(box({-width / 2 - 4, 240, width + 8, 150}), Color::rgb(0xF2D19B));
    for (double x = -1200; x < 1280; x += 320)
        art += fill(ellipse({x, 320}, 60, 10), Color::rgb(0xE2B97E));
    for (double x = -1150; x < 1280; x += 410)
        art += flower(x > 0 ? yellow : pink).scaled(0.8).at(x, 470) + grass().at(x + 140, 480);
    Clip clip = Clip::untouchable(art);
    return clip.pinBounds({-width / 2, -540, width, 1080});
}

Clip fruit(const std::string& name)
{
    Clip clip(24);
    clip.add(touchArea(circle({}, 110)));
    clip.add(widgets::groundShadow(120)).at(0, 95);
    clip.add(picture(name, 170)).loop(moves::bob(10));
    return clip;
}

Clip team()
{
    Clip clip;
    int place = 0;
    for (cast::Member member : {teammate, runner, shooter})
        clip.add(cast::act(member, Act::Walk, kit(member))).at(-260 + 260 * place++, 200).deaf();
    return clip;
}

Clip basketMeter()
{
    // Its origin, where the fruit flies to, is the basket: the bar stretches to its left.
    constexpr double width = 430, height = 110, left = -width + 60;
    Clip clip(meterFrames);
    clip.add(fill(box({left, 0, width, height}, 55), white) + stroke(box({left, 0, width, height}, 55), orange, 8));
    for (int frame = 2; frame <= meterFrames; ++frame)
        clip.add(fill(box({left + 14, 14, (width - 120) * frame / meterFrames, height - 28}, 41), orange))
            .onFrame(frame);
    clip.add(picture("basket", 120)).at(0, height / 2);
    return clip.stopAt(1);
}

} // namespace

void writeFruitRun(Storybook& book)
{
    book.game("sc", Cartoon(openSky())).with("sky", skyBand());
    // Three, so that the row still reaches the right edge of a 21:9 screen as the first goes round.
    for (int i = 1; i <= 3; ++i)
        book.with("bg" + std::to_string(i), groundStrip(i));
    book.with("characters", team());
    int number = 1;
    for (const char* name : fruits) {
        const std::string garbage = "garbage" + std::to_string(number++);
        book.with(garbage, fruit(name));
    }
    number = 1;
    // They wait off the screen until their fruit is tapped.
    for (const char* name : fruits)
        book.with("garbage" + std::to_string(number++) + "copy", Clip::holding(picture(name, 170)), {-1000, -1000});
    book.with("meter", basketMeter()).with("tapHand", widgets::tappingHand());
}

} // namespace studio::stories::sportsday
