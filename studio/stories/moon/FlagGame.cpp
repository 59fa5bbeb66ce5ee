#include "studio/kit/Kit.h"
#include "studio/stories/moon/Chapters.h"
#include "studio/stories/moon/Space.h"

namespace studio::stories::moon {
namespace {

using namespace palette;

constexpr int colours = 5;
constexpr Rect cloth{-300, -200, 600, 400};
constexpr Rect band{-250, -110, 500, 220};
constexpr double columnWidth = 300;

const Color colourOf[colours] = {red, blue, green, yellow, purple};

Path shapeOf(int shape)
{
    switch (shape) {
    case 2: // swallowtail
        return polygon({{-300, -200}, {300, -200}, {200, 0}, {300, 200}, {-300, 200}}, 20);
    case 3: // pennant
        return polygon({{-300, -220}, {320, 0}, {-300, 220}}, 24);
    case 4: // rounded
        return box(cloth, 120);
    case 5: // wavy
        return svg("M-300 -200 Q-150 -260 0 -200 T300 -200 V200 Q150 260 0 200 T-300 200z");
    default:
        return box(cloth, 24);
    }
}

Art clothOf(int shape)
{
    return fill(shapeOf(shape), white) + stroke(shapeOf(shape), tint(ink, 0.5), 12);
}

Art patternOn(int pattern, Color colour)
{
    // A pale mark vanishes on yellow, which takes a warm orange one instead.
    const Color mark = colour == yellow ? orange : tint(colour, 0.55);
    Art art;
    switch (pattern) {
    case 2: // dots
        for (int i = 0; i < 6; ++i)
            art = art + fill(circle({-200.0 + 80 * i, (i % 2) ? -45.0 : 45.0}, 22), mark);
        break;
    case 3: // stripes
        for (int i = 0; i < 3; ++i)
            art = art + fill(box({-250, -80.0 + 60 * i, 500, 22}, 11), mark);
        break;
    case 4: // stars
        for (int i = 0; i < 4; ++i)
            art = art + fill(star({-180.0 + 120 * i, 0}, 34, 16, 5, 4), mark);
        break;
    case 5: // zigzag
        art =
            stroke(polyline({{-240, 30}, {-160, -40}, {-80, 30}, {0, -40}, {80, 30}, {160, -40}, {240, 30}}), mark, 22);
        break;
    default:
        break;
    }
    return art;
}

Art bandOf(Color colour)
{
    return fill(box(band, 40), colour);
}

Art emblemOf(int emblem)
{
    switch (emblem) {
    case 2:
        return widgets::goldStar(190);
    case 3:
        return picture("red-heart", 180);
    case 4:
        return picture("crescent-moon", 190);
    case 5:
        return picture("rocket", 190);
    case 6:
        return picture("ringed-planet", 190);
    default:
        return {};
    }
}

/// Frame n of the colour holds `o2`, whose frame m is the pattern.
Clip colourPart()
{
    Clip part(colours);
    for (int colour = 1; colour <= colours; ++colour) {
        Clip patterns(5);
        for (int pattern = 1; pattern <= 5; ++pattern)
            patterns.add(patternOn(pattern, colourOf[colour - 1])).onFrame(pattern);
        part.add(bandOf(colourOf[colour - 1])).onFrame(colour);
        part.add("o2", patterns.stopAt(1)).onFrame(colour);
    }
    return part.stopAt(1);
}

/// It is only looked at: touches fall through it to the place behind.
Clip flagClip()
{
    Clip flag;
    flag.add(fill(box({-330, -260, 26, 640}, 13), brown)).deaf();
    flag.add(fill(circle({-317, -270}, 26), yellow)).deaf();
    flag.add("obj1", Clip::ofFrames({clothOf(1), clothOf(2), clothOf(3), clothOf(4), clothOf(5)}).stopAt(1)).deaf();
    flag.add("obj2", colourPart()).deaf();
    Clip emblems(6);
    for (int emblem = 2; emblem <= 6; ++emblem)
        emblems.add(emblemOf(emblem)).onFrame(emblem);
    flag.add("obj3", emblems.stopAt(1)).deaf();
    return flag;
}

/// Frame 1 closed and frame 2 open.
Clip categoryButton(const Art& icon)
{
    // Within the button's face, which fits a square of 84.
    const Art face = icon.fitted(80, 80);
    const Art closed = widgets::roundButton(face, tint(blue, 0.2));
    const Art open = widgets::roundButton(face, yellow);
    return Clip::ofFrames({closed, open});
}

/// On a pale blue ground, so that the white cloths stand out.
Art option(const Art& look)
{
    return fill(circle({}, 110), tint(blue, 0.78)) + stroke(circle({}, 110), white, 8) + look;
}

Clip tick()
{
    // Its origin is the middle of its bottom edge.
    constexpr Point centre{0, -90};
    // Wider than the button: the game sets it one own width in from the left edge, which keeps the button
    // clear of Previous in the corner.
    const Art area = touchArea(box(Rect::around(centre, 250, 180)));
    Clip lit;
    lit.add(area);
    lit.add(waitingBeatOf(Clip::looping(widgets::button(widgets::Glyph::Tick), 24, moves::pulse()))).at(centre);
    return Clip::ofFrames({lit, area + widgets::button(widgets::Glyph::Tick, Color::rgb(0x9C98AE)).at(centre)});
}

Cartoon backdrop()
{
    Cartoon bg(scenery::space(0));
    bg.hear(6, voice("Make a flag for the moon!"));
    return bg;
}

/// Plum and Mango, who wait at the foot of the flag, where the game puts them. They stand on its origin.
Clip crew()
{
    Clip both;
    both.add(cast::act(plum, Act::Wave)).at(-200, 0);
    both.add(cast::act(mango, Act::Clap)).at(200, 0);
    return Clip::untouchable(both);
}

/// The flag stands on the moon, and the crew cheer it.
Cartoon planted()
{
    Cartoon scene(scenery::space(0), 72);
    scene.add("flag", flagClip()).scaled(0.7).at(60, 30).move(1, 12, moves::popIn());
    scene.add(widgets::sparkles(300)).at(60, -60).deaf();
    scene.play(Role(plum, {-420, ground}).does(Act::Cheer));
    scene.play(Role(mango, {480, ground}).does(Act::Clap));
    return scene.hear(1, effect(Effect::Magic)).hear(12, effect(Effect::Cheer).quieter(4));
}

} // namespace

void writeFlagMaking(Storybook& book)
{
    book.game("bg", backdrop());
    // Touches between the buttons fall through to the place behind.
    book.with("shapeCont", Clip::untouchable(widgets::slab(columnWidth, 1080, tint(purple, 0.3), 40)));
    book.with("ObjCont", Clip::untouchable(widgets::slab(columnWidth, 1080, tint(blue, 0.35), 40)));
    book.with("flag", flagClip()).with("crew", crew());
    const Art icons[] = {clothOf(2).scaled(0.25), bandOf(red).scaled(0.3), widgets::goldStar(110),
                         (bandOf(purple) + patternOn(2, purple)).scaled(0.3)};
    for (int n = 1; n <= 4; ++n)
        book.with("obj" + std::to_string(n), categoryButton(icons[n - 1]));
    for (int shape = 1; shape <= 5; ++shape)
        book.with("obj1_" + std::to_string(shape), option(clothOf(shape).scaled(0.28)));
    for (int colour = 1; colour <= colours; ++colour)
        book.with("obj2_" + std::to_string(colour), option(bandOf(colourOf[colour - 1]).scaled(0.36)));
    for (int emblem = 2; emblem <= 6; ++emblem)
        book.with("obj3_" + std::to_string(emblem), option(emblemOf(emblem).scaled(0.8)));
    for (int colour = 1; colour <= colours; ++colour)
        for (int pattern = 2; pattern <= 5; ++pattern)
            book.with("obj2_" + std::to_string(colour) + "_obj4_" + std::to_string(pattern),
                      option((bandOf(colourOf[colour - 1]) + patternOn(pattern, colourOf[colour - 1])).scaled(0.36)));
    book.with("hand_tap", widgets::tappingHand()).with("rightSign", tick());
    book.scene(planted());
}

} // namespace studio::stories::moon
