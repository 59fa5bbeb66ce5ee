#include "studio/kit/Kit.h"
#include "studio/stories/moon/Chapters.h"
#include "studio/stories/moon/Space.h"

namespace studio::stories::moon {
namespace {

using namespace palette;

/// Frame 1 dark, frame 2 lit and glowing. A dark lamp is clear deep glass rimmed in its own colour, so that it
/// reads as that lamp switched off rather than as a dull patch.
Clip lamp(const Path& shape, Color color)
{
    Clip clip(2);
    clip.add(fill(circle({}, 120), shade(blue, 0.55)));
    clip.add(glowAround({}, 170, tint(color, 0.2), 0.9)).onFrame(2).deaf();
    clip.add(fill(shape, Color::rgb(0x28306E))).onFrame(1);
    clip.add(stroke(shape, color, 10)).onFrame(1);
    clip.add(fill(ellipse({-34, -38}, 26, 16), white.withAlpha(0.35))).onFrame(1);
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

/// Knobs and little lights along the rims of the rocket's panel.
Art panelTrim(double width, double height)
{
    const Color colors[] = {pink, yellow, teal, orange, purple};
    Art trim;
    for (int i = 0; i < 7; ++i) {
        const double x = -width / 2 + 90 + (width - 180) * i / 6;
        trim += fill(circle({x, -height / 2 + 28}, 13), tint(colors[i % 5], 0.2));
        trim += fill(circle({x, height / 2 - 28}, 13), tint(colors[(i + 2) % 5], 0.2));
    }
    return trim;
}

Art ledge()
{
    const Color rock = Color::rgb(0xB9B2E0);
    return fill(ellipse({0, 14}, 115, 34), shade(rock, 0.25)) + fill(ellipse({}, 115, 30), rock) +
           fill(ellipse({-45, -3}, 20, 7), shade(rock, 0.12)) + fill(ellipse({42, 6}, 14, 5), shade(rock, 0.12));
}

Cartoon lightsGame()
{
    // The crew stand at its sides, within a 4:3 screen; the stars' meter hangs above its right corner.
    constexpr double panelWidth = 980, panelHeight = 700, panelY = 45, crewAt = 595;
    Cartoon play(outerSpace(3));
    play.add(widgets::slab(panelWidth, panelHeight, Color::rgb(0x5B6CC8), 90)).at(0, panelY);
    play.add(widgets::slab(panelWidth - 60, panelHeight - 60, Color::rgb(0x35428F), 70)).at(0, panelY);
    play.add(panelTrim(panelWidth - 60, panelHeight - 60)).at(0, panelY);
    const Color colors[] = {red, yellow, green};
    const Color starColors[] = {pink, orange, teal};
    for (int i = 0; i < 3; ++i) {
        const double x = 300.0 * (i - 1);
        play.add("o" + std::to_string(i + 1), lamp(circle({}, 95), colors[i])).at(x, -104);
        play.add("nxt" + std::to_string(i + 1), lamp(star({}, 105, 50, 5, 10), starColors[i])).at(x, 196);
    }
    // Space has no ground here, so each stands on a little floating moon rock.
    // Above the corners, where Next and Previous stand.
    constexpr double feet = ground - 40;
    for (const double x : {-crewAt, crewAt})
        play.add(ledge()).at(x, feet + 22);
    play.play(Role(plum, {-crewAt, feet}, {}, 0.6).does(Act::Idle));
    play.play(Role(mango, {crewAt, feet}, {}, 0.6).does(Act::Clap));
    play.add("starPanel", starPanel()).at(690, -470);
    play.add("tapHand", widgets::tappingHand());
    play.hear(6, voice("Watch the lights, then tap them!"));
    return play;
}

} // namespace

void writeLightCopying(Storybook& book)
{
    book.game("AllObject", lightsGame()).with("confity", confetti());
}

} // namespace studio::stories::moon
