#include "studio/kit/Kit.h"
#include "studio/stories/Storybook.h"
#include "studio/stories/carnival/Fair.h"
#include "studio/stories/carnival/Games.h"

namespace studio::stories::carnival {
namespace {

using namespace palette;

const std::pair<const char*, Color> flavours[] = {
    {"obj1", pink}, {"obj2", Color::rgb(0x6EC6FF)}, {"obj3", Color::rgb(0xFFE066)}, {"obj4", Color::rgb(0xB197FC)}};

constexpr Point bowl{-160, 120};
constexpr double bowlRadius = 260;

/// On its wheels on the grass, above the bottom edge of the screen.
Art cart()
{
    Art art = fill(ellipse({-160, 506}, 250, 22), ink.withAlpha(0.15));
    art += fill(box({-360, 130, 400, 330}, 30), red);
    for (int i = 0; i < 5; ++i)
        art += fill(box({-340.0 + i * 78, 150, 38, 290}, 14), white.withAlpha(0.5));
    for (double x : {-270.0, -50.0})
        art += fill(circle({x, 460}, 46), ink) + fill(circle({x, 460}, 18), Color::rgb(0xC9CEE0));
    art += fill(box({-200, 100, 80, 60}, 10), Color::rgb(0xC9CEE0));
    return art;
}

Art bowlArt()
{
    return fill(ellipse({0, 0}, bowlRadius, 80), Color::rgb(0xDDE3F0)) +
           fill(ellipse({0, -10}, bowlRadius - 24, 60), Color::rgb(0xB8C2D8)) +
           stroke(ellipse({0, 0}, bowlRadius, 80), white, 8);
}

Art bottle(Color color)
{
    return fill(box({-55, -120, 110, 170}, 30), color) + fill(box({-20, -160, 40, 50}, 10), shade(color, 0.25)) +
           fill(box({-40, -80, 30, 80}, 14), white.withAlpha(0.4));
}

/// A bottle tips over the bowl and the syrup runs in; the sound starts on the frame labelled "Sound".
Clip pouring(Color color)
{
    constexpr int frames = 36;
    constexpr Point above{bowl.x + 60, -300};
    Clip clip(frames);
    clip.add(bottle(color))
        .at(above)
        .key(1, {.rotation = 0})
        .key(8, {.rotation = 150})
        .key(28, {.rotation = 150})
        .key(34, {.rotation = 0});
    clip.add(fill(box({-14, 0, 28, 380}, 14), color)).at(above + Point{20, 40}).during(9, 28).move(9, 14, [](double t) {
        return Pose{.scaleY = std::max(t, 0.05)};
    });
    clip.add(fill(ellipse({}, 140, 34), color.withAlpha(0.85))).at(bowl).from(14).move(14, 30, moves::popIn());
    return clip.label(9, "Sound");
}

/// The bowl spins the syrup into a cloud of candy that rises on its stick.
Clip spinning(Color color)
{
    constexpr int frames = 72;
    Clip clip(frames);
    for (int i = 0; i < 6; ++i)
        clip.add(stroke(arc({}, 70 + i * 30, i * 60, i * 60 + 140), tint(color, 0.2 + i * 0.1), 14))
            .at(bowl - Point{0, 20})
            .scaled(1, 0.3)
            .during(1, 56)
            .loop(moves::spin(4));
    clip.add(cottonCandy(color))
        .at(bowl)
        .from(14)
        .key(14, {.y = 40, .scale = 0.1})
        .key(50, {.y = 0, .scale = 1.2}, Ease::QuadOut)
        .key(66, {.y = -90, .scale = 1.3}, Ease::BackOut);
    clip.add(widgets::sparkles(220)).at(bowl - Point{0, 260}).from(50);
    return clip.label(20, "Sound");
}

Clip machine()
{
    Clip clip(2 + 2 * int(std::size(flavours)));
    clip.add(cart());
    clip.add(bowlArt()).at(bowl);
    for (int frame = 3; const auto& [name, color] : flavours) {
        clip.add(name, pouring(color)).onFrame(frame);
        clip.label(frame, name);
        clip.add("comAnim", spinning(color)).onFrame(frame + 1);
        clip.label(frame + 1, "comAnim");
        frame += 2;
    }
    return clip.stopAt(2);
}

Clip flavour(Color color)
{
    const Art jarArt = touchArea(circle({}, 110)) + fill(circle({}, 100), white) + fill(circle({}, 84), color) +
                       cottonCandy(color).scaled(0.45).at(0, 70);
    return Clip::ofFrames({jarArt, rimmed(jarArt, 10, yellow).scaled(1.1)});
}

/// The stand's measure, which the game lays out against the right edge at the full height of the screen.
constexpr Rect standBounds{-130, -540, 260, 1080};

/// A tall candy stand, with a shelf under each of the four flavours, which the game sets a sixth of the height
/// apart from the top. It runs on past the right edge and past the top, and stands on the grass.
Art flavourStand()
{
    const Color frame = wood;
    const Color panel = tint(pink, 0.72);
    Art art = fill(box({-154, -600, 340, 1150}, 46), ink.withAlpha(0.12));
    art += fill(box({-136, -600, 320, 1140}, 44), shade(frame, 0.22)) + fill(box({-130, -600, 314, 1126}, 40), frame) +
           fill(box({-108, -600, 292, 1102}, 30), white) + fill(box({-98, -600, 282, 1092}, 24), panel);
    for (int stripe = 0; stripe < 4; ++stripe)
        art += fill(box({-80 + stripe * 60.0, -600, 26, 1092}), tint(panel, 0.35));
    for (int k = 1; k <= 4; ++k) {
        const double y = standBounds.y + k * standBounds.height / 6 + 78;
        art += fill(box({-112, y + 6, 224, 28}, 14), shade(frame, 0.22)) + fill(box({-112, y, 224, 26}, 13), frame) +
               fill(box({-100, y + 4, 200, 7}, 4), white.withAlpha(0.5));
    }
    // A drawer under the shelves, with a round knob.
    art += fill(box({-84, 338, 168, 140}, 26), shade(frame, 0.22)) + fill(box({-84, 330, 168, 140}, 26), frame) +
           fill(circle({0, 400}, 22), white) + fill(circle({0, 400}, 14), pink);
    return art;
}

Clip pointer(double degrees)
{
    Clip clip;
    clip.add(waitingBeatOf(Clip::looping(widgets::arrow(yellow).at(-170, 0), 24, moves::drift(30)))).rotated(degrees);
    return clip;
}

/// Lies to the left of and above its origin, and points to the right.
Clip sidePointer()
{
    Clip clip;
    clip.add(waitingBeatOf(Clip::looping(widgets::arrow(yellow).at(-190, -60), 24, moves::drift(30))));
    return clip;
}

} // namespace

Cartoon makingCandy()
{
    Cartoon game(fairCloseUp(4));
    game.add(stall(pink)).at(-160, 220).scaled(1.1, 0.9);
    // Between the machine and the flavours, leaving the switch's corner to the switch and Previous.
    game.play(Role(mango, {300, 470}, {}, 0.75).does(Act::Idle));
    game.add("machine", machine());
    return game.hear(6, voice("Pick a flavour, then press the switch!"));
}

std::vector<std::pair<std::string, Piece>> makingCandyParts()
{
    std::vector<std::pair<std::string, Piece>> parts;
    // Taps between the flavours fall through to the machine's picture.
    Clip palette;
    palette.add(flavourStand()).deaf();
    parts.emplace_back("pallete", palette.pinBounds(standBounds));
    for (const auto& [name, color] : flavours)
        parts.emplace_back(name, flavour(color));
    parts.emplace_back("tapArrow", sidePointer());
    // The game sets the switch one own width in from the left edge: a touch area wider than the button keeps
    // the button clear of Previous in the corner.
    const Art area = touchArea(box({-165, -180, 330, 240}, 120));
    // Round, with a white rim, on a soft shadow; pressed, it sinks onto the shadow and turns green. It ends a little
    // above the bottom of its touch area, which the game sets on the bottom edge.
    const auto knob = [&](Color color, double rise) {
        return area + fill(circle({0, -68}, 108), ink.withAlpha(0.25)) + fill(circle({0, -68 - rise}, 108), white) +
               fill(circle({0, -68 - rise}, 90), color) + fill(circle({0, -68 - rise}, 56), tint(color, 0.4));
    };
    Clip button = Clip::ofFrames({knob(red, 10), knob(green, 0)});
    parts.emplace_back("button1", button);
    parts.emplace_back("tapArrow1", pointer(180));
    parts.emplace_back("Confity", confetti());
    return parts;
}

} // namespace studio::stories::carnival
