#include "studio/kit/Kit.h"
#include "studio/kit/scenery/Strips.h"
#include "studio/stories/sportsday/Field.h"
#include "studio/stories/sportsday/Games.h"

namespace studio::stories::sportsday {
namespace {

using namespace palette;
using namespace scenery;

// The runner's own units: his feet stand 150 below his origin, and he measures 432 on every frame.
constexpr double feet = 150;
constexpr Rect runnerBox{-200, -282, 400, 432};
constexpr int jumpFrames = 30;
constexpr double jumpHeight = 330;
constexpr int fallFrames = 34;
constexpr int fallsDown = 8;

Clip invisibleBox(const Rect& area)
{
    return Clip::holding(touchArea(box(area)));
}

Clip jumping()
{
    const cast::Stance leap{
        .leftArm = 150, .rightArm = 120, .mouth = cast::Mouth::Grin, .lean = 10, .leftFoot = 40, .rightFoot = 20};
    Clip high;
    high.add(cast::portrait(runner, leap, kit(runner))).at(0, feet);
    high.add("leg1", invisibleBox({-80, feet - 46, 60, 46}));
    high.add("leg2", invisibleBox({20, feet - 46, 60, 46}));
    // It hangs from his feet to below the ground, so that a hurdle passing under him meets it.
    high.add("helperToBar", invisibleBox({-30, feet, 60, 420}));

    Clip clip(jumpFrames);
    clip.add("high", high).move(1, jumpFrames, [](double t) { return Pose{.y = -4 * jumpHeight * t * (1 - t)}; });
    clip.add(widgets::groundShadow(200)).at(0, feet).move(1, jumpFrames, [](double t) {
        return Pose{.scale = 1 - 1.6 * t * (1 - t), .alpha = 0.5};
    });
    return clip;
}

Clip falling()
{
    const cast::Stance tumble{.leftArm = 120, .rightArm = 100, .mouth = cast::Mouth::Oh, .eyes = cast::Eyes::Wide};
    const cast::Stance dizzy{.leftArm = 60, .rightArm = 60, .mouth = cast::Mouth::Frown, .eyes = cast::Eyes::Closed};
    Clip clip(fallFrames);
    clip.add(cast::portrait(runner, tumble, kit(runner)))
        .at(0, feet)
        .during(1, fallsDown + 14)
        .key(1, {})
        .key(fallsDown, {.x = 60, .rotation = 75}, Ease::QuadIn)
        .key(fallsDown + 14, {.x = 60, .rotation = 75});
    clip.add(cast::portrait(runner, dizzy, kit(runner)))
        .at(0, feet)
        .from(fallsDown + 15)
        .key(fallsDown + 15, {.x = 60, .rotation = 75})
        .key(fallFrames, {}, Ease::BackOut);
    clip.add(widgets::starBurst(120, 14)).at(90, feet - 60).during(fallsDown, fallsDown + 13);
    clip.label(fallsDown, "fall");
    return clip;
}

Clip runnerClip()
{
    const std::pair<const char*, Clip> states[] = {{"RunAnim", cast::act(runner, Act::Walk, kit(runner))},
                                                   {"JumpAnim", jumping()},
                                                   {"fallAnim", falling()},
                                                   {"idleAnim", cast::act(runner, Act::Cheer, kit(runner))}};
    Clip clip(int(std::size(states)));
    for (int frame = 1; const auto& [name, act] : states) {
        Placement& placed = clip.add(name, act).onFrame(frame);
        if (frame == 1 || frame == 4)
            placed.at(0, feet);
        clip.label(frame++, name);
    }
    clip.add("hittextobj", invisibleBox({-50, -30, 130, 170})).onFrame(1);
    return clip.stopAt(1).pinBounds(runnerBox);
}

Clip progressBar()
{
    constexpr int frames = 100;
    constexpr double slot = 118;
    Clip clip(frames);
    clip.add(fill(box({-290, -50, 560, 100}, 50), white) + stroke(box({-290, -50, 560, 100}, 50), purple, 8));
    for (int k = 0; k < 4; ++k) {
        const Point centre{-205 + k * slot, 0};
        clip.add(fill(circle(centre, 38), tint(purple, 0.8)));
        // The game stops the bar on the frame of each cleared hurdle, so a slot has popped in by then.
        const int cleared = (k + 1) * 25;
        clip.add(fill(circle(centre, 38), yellow) + hurdle().scaled(0.36).at(centre.x, centre.y + 28))
            .from(cleared - 6)
            .move(cleared - 6, cleared, moves::popIn());
    }
    // A little room on the right, as the bar's middle stands half its width from the screen's edge.
    return clip.stopAt(1).pinBounds({-300, -50, 600, 100});
}

Clip rod()
{
    Clip hurd = Clip::holding(hurdle());
    hurd.pinBounds({-70, -162, 140, 162});
    Clip clip;
    clip.add(widgets::groundShadow(170));
    clip.add("hurd", hurd);
    return clip.stopAt(1);
}

Clip cone()
{
    return Clip::holding(fill(polygon({{-26, 0}, {-8, -90}, {8, -90}, {26, 0}}, 6), orange) +
                         fill(box({-20, -52, 40, 14}), white) + fill(box({-40, -10, 80, 12}, 6), shade(orange)));
}

/// A strip of scenery, its origin in its middle at `originY` of its height, so that one that has gone half its width
/// past the left edge has left the screen.
Clip strip(const Art& art, double width, double height, double originY)
{
    // Taps go through to the sky, and so to the race.
    Clip clip;
    clip.add(art.at(-width / 2, 0)).deaf();
    return clip.pinBounds({-width / 2, -originY * height, width, height});
}

Clip cloudStrip(int variant)
{
    // It hangs down from the sky's top quarter, and only its lowest fifth shows clouds.
    Art art;
    for (int i = 0; i < 3; ++i)
        art += cloud().scaled(0.7 + 0.15 * ((i + variant) % 3)).at(200 + i * 430, -190 + 50 * ((i + variant) % 2));
    return strip(art, 1300, 972, 1);
}

Clip standsStrip(int variant)
{
    Art art = stripHills(Color::rgb(0x9BE0A0), 110, 40, variant, 1300);
    art += fill(box({80, 150, 1140, 130}, 16), tint(purple, 0.4));
    for (int row = 0; row < 3; ++row)
        for (double x = 120 + row * 20; x < 1180; x += 62)
            art += fill(circle({x, 180.0 + row * 40}, 17), nth(int(x / 62) + row * 2 + variant));
    // The bunting belongs to the stand, and so stays clear of the strip's edges.
    art += standBunting(96, 1204, 72, variant);
    return strip(art, 1300, 432, 0);
}

Clip treeStrip(int variant)
{
    // The crowns stay below the strip's top edge, past which nothing of it shows.
    Art art = tree(variant % 2 ? emerald : green).scaled(0.7).at(250, 322) +
              bush(Color::rgb(0x3FAE7A)).scaled(0.8).at(700, 320) + tree().scaled(0.6).at(1020, 310);
    return strip(art, 1250, 432, 0);
}

Clip roadStrip()
{
    constexpr double width = 1300;
    Art art = fill(box({-4, -432, width + 8, 432}), Color::rgb(0x5FC96B));
    art += fill(box({-4, -340, width + 8, 240}), Color::rgb(0xE8734F));
    for (double y : {-340, -262, -184, -100})
        art += fill(box({-4, y - 4, width + 8, 8}), white.withAlpha(0.9));
    for (double x : {120, 520, 880, 1160})
        art += grass().at(x, -20) + flower(x > 500 ? yellow : pink).scaled(0.7).at(x + 60, -10);
    return strip(art, width, 432, 1);
}

} // namespace

void writeRelay(Storybook& book)
{
    Cartoon sky(openSky());
    book.game("sc", sky);
    for (int i = 1; i <= 3; ++i)
        book.with("cloud" + std::to_string(i), cloudStrip(i));
    for (int i = 1; i <= 3; ++i)
        book.with("bg" + std::to_string(i), standsStrip(i));
    for (int i = 1; i <= 3; ++i)
        book.with("tree" + std::to_string(i), treeStrip(i));
    for (int i = 1; i <= 3; ++i)
        book.with("road" + std::to_string(i), roadStrip());
    book.with("hit1", cone()).with("hit2", cone());
    book.with("Rod1", rod()).with("Rod2", rod());
    book.with("char", runnerClip()).with("bar", progressBar());
    book.with("tapHand", widgets::tappingHand());
}

} // namespace studio::stories::sportsday
