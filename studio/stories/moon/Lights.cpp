#include "studio/kit/Kit.h"
#include "studio/stories/moon/Chapters.h"
#include "studio/stories/moon/Space.h"

namespace studio::stories::moon {
namespace {

using namespace palette;

/// Frame 1 dark, frame 2 lit and glowing.
Clip lamp(const Path& shape, Color color)
{
    Clip clip(2);
    clip.add(fill(circle({}, 120), shade(blue, 0.55)));
    clip.add(glowAround({}, 170, tint(color, 0.2), 0.9)).onFrame(2).deaf();
    clip.add(fill(shape, shade(color, 0.55))).onFrame(1);
    clip.add(fill(shape, color)).onFrame(2);
    clip.add(stroke(shape, tint(color, 0.6), 8)).onFrame(2);
    clip.add(touchArea(circle({}, 125)));
    return clip.stopAt(1);
}

/// Frame n holds n − 1 gold stars of three.
Clip starPanel()
{
    Clip panel(4);
    panel.add(widgets::slab(420, 150, tint(purple, 0.25), 70)).at(-210, 75);
    for (int frame = 1; frame <= 4; ++frame)
        for (int slot = 0; slot < 3; ++slot) {
            const Point place{-330.0 + 120 * slot, 75};
            if (slot < frame - 1)
                panel.add(widgets::goldStar(100)).at(place).onFrame(frame);
            else
                panel.add(fill(star({}, 46, 22, 5, 6), shade(purple, 0.3))).at(place).onFrame(frame);
        }
    return panel.stopAt(1);
}

Cartoon lightsGame()
{
    Cartoon play(outerSpace(3));
    play.add(widgets::slab(1260, 760, Color::rgb(0x5B6CC8), 90)).at(0, 20);
    play.add(widgets::slab(1200, 700, Color::rgb(0x35428F), 70)).at(0, 20);
    const Color colors[] = {red, yellow, green};
    const Color starColors[] = {pink, orange, teal};
    for (int i = 0; i < 3; ++i) {
        const double x = 340.0 * (i - 1);
        play.add("o" + std::to_string(i + 1), lamp(circle({}, 95), colors[i])).at(x, -140);
        play.add("nxt" + std::to_string(i + 1), lamp(star({}, 105, 50, 5, 10), starColors[i])).at(x, 190);
    }
    play.play(Role(plum, {-760, ground}, {}, 0.75).does(Act::Idle));
    play.play(Role(mango, {760, ground}, {}, 0.75).does(Act::Clap));
    play.add("starPanel", starPanel()).at(690, -470);
    play.add("tapHand", widgets::tappingHand());
    play.hear(6, voice("Watch the lights, then tap them!"));
    return play;
}

} // namespace

void writeLights(Storybook& book)
{
    book.game("AllObject", lightsGame()).with("confity", confetti());
}

} // namespace studio::stories::moon
