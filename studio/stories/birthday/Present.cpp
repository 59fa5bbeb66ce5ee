/*
 * Draws the birthday present as stacked drawings in one set of coordinates, with the foot of the
 * box at y = 0, and builds the game that packs it. Each step has an animation (packing, wrapping,
 * tying) that takes a choice from 0 to 3. layer() lays the four versions of a step out on frames 2
 * to 5 and leaves frame 1 empty. The game stacks the animated layers at one place, while present()
 * stacks still ones whose pictures match the last frames of wrapping and tying. Box, paper and
 * ribbon must be added in that order, because later pieces cover earlier ones.
 */
#include "studio/stories/birthday/Present.h"

#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/stories/birthday/Furniture.h"

namespace studio::stories::birthday {
namespace {

using namespace palette;

// The colour, motif and toy tables hold four entries and are indexed without a range check, so a
// larger number needs a new entry in each, and a case in bow().
constexpr int choices = 4;
constexpr Color cardboard = Color::rgb(0xEBB97F);
constexpr Rect body{-200, -300, 400, 300};
// Overlaps the top 20 of the body (-300 to -280) and stands out by 20 on either side.
constexpr Rect lid{-220, -370, 440, 90};
// An offset from the lid's resting centre, not a place: (0, -325) plus (225, 108) puts the middle
// of the lid at (225, -217). openBox() and packing() share it, so the still box and the start of
// the animation agree.
constexpr Pose lidAside{.x = 225, .y = 108, .rotation = -76};
constexpr Point knot{0, -378};

// The plain box

Art boxInside()
{
    // Reaches 10 below the rim of the body, so that the front, drawn later, hides the join.
    return fill(polygon({{-200, -290}, {-164, -368}, {164, -368}, {200, -290}}, 10), shade(cardboard, 0.38));
}

Art boxFront()
{
    // The lighter panel is 20 shorter than the darker one behind it, which leaves a dark edge
    // along the foot.
    return fill(box(body, 18), shade(cardboard, 0.1)) + fill(box({-200, -300, 400, 280}, 18), cardboard) +
           stroke(heart({0, -150}, 130), tint(cardboard, 0.45), 12);
}

/// About its own middle, so that it can turn.
Art boxLid()
{
    return widgets::slab(lid.width, lid.height, tint(cardboard, 0.22), 18);
}

Art closedBox()
{
    return boxFront() + boxLid().at(lid.centre());
}

// The toy rises, then drops between the back and the front of the box, and the lid swings over to
// close it. The order of the add calls makes the depth: lid, inside, toy, front, and then the lid
// once more.
Clip packing(int which)
{
    constexpr int frames = 40;
    // Adds the lid with its whole path and hands back the placement, so that each caller can limit
    // the frames on which its copy shows. Both copies have the same keys, so the change from one
    // to the other on frame 28 does not show as a jump.
    const auto addLid = [](Clip& clip) -> Placement& {
        return clip.add(boxLid())
            .at(lid.centre())
            .key(19, lidAside)
            .key(28, {.x = 60, .y = -190, .rotation = -24}, Ease::QuadOut)
            .key(34, {}, Ease::QuadIn)
            .key(37, {.y = -14}, Ease::QuadOut)
            .key(frames, {}, Ease::QuadIn);
    };
    Clip clip(frames);
    // Behind the box until frame 27. From 28, where the path is at its highest, the second copy
    // lies in front of everything.
    addLid(clip).during(1, 27);
    // Gone from frame 34, when the lid has come down over the opening.
    clip.add(boxInside()).during(1, 33);
    clip.add(toy(which))
        .during(1, 24)
        .key(1, {.y = -400})
        .key(9, {.y = -510, .scale = 1.15, .rotation = -8}, Ease::QuadOut)
        .key(24, {.y = -160, .scale = 0.9}, Ease::QuadIn);
    clip.add(boxFront());
    addLid(clip).from(28);
    return clip.stopAt(frames);
}

// Papers

Color paperColor(int which)
{
    return std::array{pink, blue, green, purple}[std::size_t(which)];
}

// Lays one fixed grid of motifs under any area and cuts it to shape. Since the grid does not move
// with the area, the pattern runs on unbroken from the lid to the body.
Art paperOver(const Rect& area, int which)
{
    const Art motifs[] = {fill(circle({}, 22), white), fill(star({}, 34, 17, 5, 4), yellow),
                          stroke(polyline({{-50, 13}, {0, -13}, {50, 13}}), tint(yellow, 0.6), 18),
                          fill(heart({}, 56), tint(pink, 0.55))};
    Art pattern;
    // Rows lie at y = -325, -245, -165, -85 and -5, and odd rows shift 50 to the left, half the
    // distance between motifs. An area outside that range would get plain paper.
    for (int row = 0; row < 5; ++row)
        pattern += repeated(motifs[which], 6, {100, 0}).at(row % 2 ? -250 : -200, -325 + row * 80);
    return fill(box(area, 18), paperColor(which)) + pattern.clippedTo(box(area, 18));
}

Art wrapped(int which)
{
    // The shadow runs from -290 to -264. The lid is painted over its first 10, so 16 remain
    // visible beneath the edge.
    return paperOver(body, which) + fill(box({body.x, lid.bottom() - 10, body.width, 26}), ink.withAlpha(0.2)) +
           paperOver(lid, which) + fill(box(lid, 18), white.withAlpha(0.14));
}

/// The paper folds over the box from both sides.
Clip wrapping(int which)
{
    constexpr int folded = 13;
    constexpr int frames = 26;
    // Drawn once for both halves and the finished sheet, so all three match exactly.
    const Art paper = wrapped(which);
    Clip clip(frames);
    // Each half is moved so that its outer edge lies on the origin, and scaling then turns it
    // about that edge. At scaleX -0.7 the right half lies outside the box, from x = 220 to 374; on
    // its way to 1 it passes through zero and folds inwards. The left half takes frames 1 to 9,
    // the right one 5 to 13, so `folded` must not come before 13.
    for (const double side : {-1, 1}) {
        const Point hinge{side * lid.width / 2, 0};
        const int start = side < 0 ? 1 : 5;
        clip.add(paper.clippedTo(box(Rect::between(hinge, {0, lid.y}))).at(-hinge))
            .at(hinge)
            .during(start, folded)
            .key(start, {.scaleX = -0.7})
            .key(start + 8, {});
    }
    // The whole sheet takes over from the two halves, which end on frame 13.
    clip.add(paper).from(folded + 1);
    sparkleAt(clip, body.centre(), frames - 16, 340);
    return clip.stopAt(frames);
}

// Ribbons

Color ribbonColor(int which)
{
    return std::array{Color::rgb(0xF5484F), yellow, Color::rgb(0x14BFB0), orange}[std::size_t(which)];
}

/// About its knot.
Art bow(int which)
{
    // Looked up before the switch, so `which` must be 0 to 3 even though the switch has a default.
    const Color color = ribbonColor(which);
    const Art loop =
        fill(svg("M0 0 C30 -110 160 -160 168 -70 C172 0 70 20 0 0z"), color) +
        fill(svg("M20 -8 C50 -66 112 -92 120 -58 C122 -28 70 -8 20 -8z"), color.mixed(Color::rgb(0x9C1C28), 0.35));
    const Art tail = fill(svg("M-6 -8 L24 -16 L128 86 L88 88 L80 126z"), shade(color, 0.12));
    const Art curl = stroke(svg("M0 0 C70 -10 150 0 140 50 C132 84 96 60 120 44 C160 24 190 80 160 124"), color, 14);
    // Added last where it is used, to cover the middle where the two mirrored halves meet.
    const Art button = fill(box(Rect::around({0, -8}, 64, 64), 24), tint(color, 0.25));
    switch (which) {
    case 0:
        return withMirrorImage(tail + loop) + button;
    case 1:
        return withMirrorImage(loop.scaled(0.8).rotated(-42).tinted(orange, 0.4) + loop.rotated(16)) +
               fill(star({0, -10}, 56, 30, 5, 6), orange);
    case 2:
        return withMirrorImage(curl) +
               (rosette(fill(ellipse({0, -54}, 24, 48), shade(color, 0.12)), 10) +
                rosette(fill(ellipse({0, -32}, 17, 32), tint(color, 0.35)), 8) + fill(circle({}, 20), white))
                   .at(0, -44);
    default:
        return withMirrorImage(tail + fill(heart({0, -66}, 150), color).rotated(66) +
                               fill(heart({0, -72}, 74), cream).rotated(66)) +
               button;
    }
}

/// Hangs from the origin.
Art band(int which, double length)
{
    const Color color = ribbonColor(which);
    return fill(box({-34, 0, 68, length}), shade(color, 0.1)) + fill(box({-27, 0, 54, length}), color) +
           fill(box({-6, 0, 12, length}), tint(color, 0.55));
}

// The level band grows from the left edge of the box, the upright one from its foot to the top of
// the lid, and the bow follows at the knot. Each band is turned about its own end, so scaling from
// 0 makes it grow from there.
Clip tying(int which)
{
    constexpr int frames = 28;
    Clip clip(frames);
    clip.add(band(which, body.width).rotated(-90)).at(body.x, -140).key(1, {.scaleX = 0}).key(8, {});
    clip.add(band(which, -lid.y).rotated(180)).key(6, {.scaleY = 0}).key(14, {});
    clip.add(bow(which)).at(knot).move(13, 23, moves::popIn());
    sparkleAt(clip, knot, frames - 16);
    return clip.stopAt(frames);
}

Art tied(int which)
{
    // Takes the last frame of the animation, so a ribbon in the story looks just as the game left
    // it.
    const Clip animation = tying(which);
    return animation.still(animation.frames());
}

/// Empty on frame 1, and then one frame for each choice.
Clip layer(const std::function<Piece(int which)>& look, const std::string& name = {})
{
    // Choice 2, for example, appears on frame 4. With a name, all four pieces carry the same one,
    // so it finds whichever piece is on the current frame.
    Clip clip(choices + 1);
    for (int which = 0; which < choices; ++which)
        (name.empty() ? clip.add(look(which)) : clip.add(name, look(which))).onFrame(which + 2);
    return clip.stopAt(1);
}

// The game

Art paperRoll(int which)
{
    const Art sheet = paperOver({-150, -300, 300, 270}, which);
    return sheet + fill(box({-180, -316, 70, 302}, 30), shade(paperColor(which), 0.2)) +
           fill(ellipse({-145, -296}, 24, 12), cream);
}

Clip taskPanel()
{
    Clip panel;
    panel.add(sidePanel(190, 960, orange));
    const Art tasks[] = {toy(0), paperRoll(0), bow(0)};
    // The buttons stand at y = -280, 0 and 280, with an arrow midway before the second and the
    // third.
    for (int task = 0; task < 3; ++task) {
        const Point place{-92, (task - 1) * 280.0};
        panel
            .add("choose" + std::to_string(task + 1), widgets::roundButton(tasks[task].centred().fitted(92, 92), cream))
            .at(place);
        if (task > 0)
            panel.add(widgets::glyph(widgets::Glyph::Down).scaled(0.7)).at(place - Point{0, 140});
    }
    return panel;
}

// One frame for each task: toys on 1, papers on 2 and bows on 3, with a hand for each. The names
// o1 to o4 repeat on every frame, so a name stands for a position and the frame decides what it
// offers.
Clip optionPanel()
{
    const auto placeOf = [](int which) { return Point{-96, (which - 1.5) * 212}; };
    Clip panel(3);
    panel.add(sidePanel(280, 900, tint(orange, 0.6))).at(60, 0);
    // The inner loop starts `task` at 1 again for each choice, which puts the three subjects of a
    // choice in the same place on successive frames.
    for (int which = 0; which < choices; ++which)
        for (int task = 1; const Art& subject : {toy(which), paperRoll(which), bow(which)})
            panel.add("o" + std::to_string(which + 1), tile(subject, orange, 190)).at(placeOf(which)).onFrame(task++);
    panel.add("dragHand", widgets::stillHand()).at(placeOf(0)).onFrame(1).hidden();
    panel.add("tapHand2", widgets::tappingHand()).at(placeOf(0)).onFrame(2).hidden();
    // The game raises this one by half its width.
    Clip lowHand;
    // The shift sits inside the named clip, so it remains when that clip itself is moved.
    lowHand.add(widgets::tappingHand()).at(0, widgets::tappingHand().bounds().width / 2);
    panel.add("tapHand3", lowHand).at(placeOf(0)).onFrame(3).hidden();
    return panel.stopAt(1);
}

} // namespace

Art toy(int which)
{
    return picture(std::array{"teddy-bear", "automobile", "soccer-ball", "rocket"}[std::size_t(which)], 260);
}

Art openBox()
{
    // Stacked as in packing(): lid behind, then inside, then front.
    return boxLid().rotated(lidAside.rotation).at(lid.centre() + Point{lidAside.x, lidAside.y}) + boxInside() +
           boxFront();
}

Art samplePresent()
{
    return wrapped(1) + tied(0);
}

Clip present()
{
    // Both layers start on their empty frame, so the plain closed box shows until they are moved
    // to frame choice + 2.
    Clip clip;
    clip.add(closedBox());
    clip.add("wrapedboxes", layer(wrapped));
    clip.add("ribbons", layer(tied));
    return clip;
}

Cartoon packingGame()
{
    constexpr Point boxPlace{-80, 400};
    constexpr Point tickPlace{110, -110};
    Cartoon game(scenery::room(1));
    game.play(Role(cast::Plum, {-480, 290}, {.shadow = false}, 0.92).does(Act::Sway));
    game.add(scenery::tableCloth(tint(teal, 0.2))).at(-1280, 250);
    game.add(widgets::groundShadow(560)).at(boxPlace + Point{30, 0});

    Clip carton = layer(packing, "packingAnimation");
    // Fills the frame that layer() leaves empty, so the box stands open before a toy is chosen.
    carton.add(openBox()).onFrame(1);
    game.add("box", carton).at(boxPlace);
    game.add("wrapedboxes", layer(wrapping, "wrappingAnimation")).at(boxPlace);
    game.add("ribbons", layer(tying, "ribbonAnimation")).at(boxPlace);
    game.add("hitty", touchArea(box(Rect::around({}, 340, 480)))).at(boxPlace + Point{0, -300}).deaf();

    game.add("subPanel", optionPanel()).at(740, 0);
    game.add("panel", taskPanel()).at(950, 0);
    game.add("rightSign", widgets::button(widgets::Glyph::Tick).height(180).at(tickPlace)).at(-950, 535);
    Clip hand;
    hand.add(widgets::tappingHand()).rotated(-50).at(tickPlace + Point{30, 0});
    game.add("tapHand1", hand).hidden();
    // Names count from 1 and toys from 0: dragobject1 is toy(0), the same one that o1 shows on the
    // first frame of the options.
    for (int which = 0; which < toyCount; ++which)
        game.add("dragobject" + std::to_string(which + 1), toy(which)).hidden().deaf();
    return game.hear(1, voice("Put a toy in the box!"));
}

} // namespace studio::stories::birthday
