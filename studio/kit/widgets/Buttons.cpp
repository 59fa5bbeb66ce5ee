/*
 * Builds the static parts of an interface: buttons, pills, cards, signs, panels, badges, bubbles
 * and shadows. Most of the raised ones share slab(), a darker base with a shorter face on top, and
 * lipOf() says how much of the base shows below. Text on a raised part is therefore moved up by
 * about half the lip to look centred on the face. caption() picks the letter colour and limits the
 * width, and callers measure its bounds to size the shape around it.
 */
#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Widgets.h"

#include <algorithm>

namespace studio::widgets {
namespace {

using namespace palette;

Color usualColor(Glyph glyph)
{
    using enum Glyph;
    switch (glyph) {
    case Back:
    case Home:
    case Star:
        return orange;
    case Next:
    case Previous:
    case Tick:
    case Play:
    case Plus:
        return Color::rgb(0x51CF66);
    case Close:
        return red;
    case Settings:
    case Lock:
        return purple;
    case Music:
    case MusicOff:
        return pink;
    case Broom:
        return teal;
    // A glyph without a case of its own gets blue.
    default:
        return blue;
    }
}

double lipOf(double height)
{
    // The lip is 9 percent of the height within limits: 132 gives 11.88, heights under about 44
    // give 4 and those over about 155 give 14.
    return std::clamp(height * 0.09, 4.0, 14.0);
}

/// White lettering that keeps within a width, and stands out on pale colours too.
Art caption(const std::string& text, double size, double widest, Color ground)
{
    if (text.empty())
        return {};
    // The test is for these exact colours, so a tint of yellow still gets white letters.
    const Art letters = lettering(text, size, ground == yellow || ground == cream || ground == white ? ink : white);
    // Long text is shrunk to the limit, but short text is never enlarged.
    return letters.bounds().width > widest ? letters.width(widest) : letters;
}

Art lifted(const Path& shape)
{
    return fill(shape, ink.withAlpha(0.14)).at(0, 9) + fill(shape, white);
}

} // namespace

Art roundButton(const Art& face, Color color)
{
    constexpr double radius = buttonSize / 2;
    // The darker disc, 8 lower, shows as the lip, and the smaller coloured disc leaves a white
    // ring of 9. The face is added as it is, so it should be centred on the origin.
    return fill(circle({0, 8}, radius), shade(color)) + fill(circle({}, radius), white) +
           fill(circle({}, radius - 9), color) + face;
}

Art button(Glyph shape, Color color)
{
    return roundButton(glyph(shape), color);
}

Art button(Glyph shape)
{
    return button(shape, usualColor(shape));
}

Art slab(double width, double height, Color color, double cornerRadius)
{
    const double faceHeight = height - lipOf(height);
    // The radius is capped at half the face, so a caller may pass a large value to ask for fully
    // round ends, as pill() does with its height.
    const double radius = std::min({cornerRadius, faceHeight / 2, width / 2});
    return fill(box(Rect::around({}, width, height), radius), shade(color)) +
           fill(box({-width / 2, -height / 2, width, faceHeight}, radius), color);
}

Art pill(const std::string& text, Color color, double width, double height)
{
    const Art gleam =
        stroke(arc({(height - width) / 2, -2}, height * 0.31, 195, 250), tint(color, 0.45), height * 0.07);
    return slab(width, height, color, height) + gleam +
           caption(text, height * 0.48, width - height * 0.7, color).at(0, -lipOf(height) / 2);
}

Art card(double width, double height, Color color, const Art& subject)
{
    const double border = std::clamp(std::min(width, height) * 0.06, 8.0, 24.0);
    const double lip = lipOf(height);
    // The face leaves out the lip as well as the border. For 920 by 620 the border is 24 and the
    // lip 14, which leaves 872 by 558, centred 7 above the middle.
    const Rect face = Rect::around({0, -lip / 2}, width - 2 * border, height - lip - 2 * border);
    Art art = slab(width, height, color, border * 2.1) + fill(box(face, border * 1.3), cream);
    if (!subject.isEmpty())
        art += subject.fitted(face.width * 0.8, face.height * 0.8).centred().at(face.centre());
    return art;
}

Art sign(const std::string& text, Color color, double leastWidth)
{
    const Art title = caption(text, 76, 1000, color);
    const double width = std::max(leastWidth, title.bounds().width + 140);
    const double ropeX = width / 2 - 100;
    // The origin is where the ropes start. They reach down to 50 and the board begins at 38, so
    // the board, painted later, hides their ends.
    return withMirrorImage(fill(box({ropeX - 6, 0, 12, 50}), brown)) + slab(width, 132, color, 48).at(0, 104) +
           withMirrorImage(fill(circle({width / 2 - 34, 98}, 8), tint(color, 0.45))) + title.at(0, 98);
}

Art panel(double width, double height, Color color, const std::string& title)
{
    Art art = card(width, height, color);
    if (title.empty())
        return art;
    // The ground passed here is orange even when the cloth is red, which makes no difference, as
    // both get white letters.
    const Art words = caption(title, 58, width * 0.62, orange);
    const double half = std::max(width * 0.2, words.bounds().width / 2 + 56);
    const Color cloth = color == orange ? red : orange;
    // The tail starts 30 inside the ribbon's end and is painted before the ribbon, so the join
    // stays hidden.
    const Art tail = fill(polygon({{-30, -26}, {70, -26}, {44, 16}, {70, 58}, {-30, 58}}, 6), shade(cloth)).at(half, 0);
    return art + (withMirrorImage(tail) + slab(2 * half, 104, cloth, 28) + words.at(0, -5)).at(0, 8 - height / 2);
}

Art veil(const Rect& area)
{
    return fill(box(area), ink.withAlpha(0.55));
}

Art badge(const std::string& text, Color color)
{
    const Art words = caption(text, 36, 600, color);
    // The minimum width equals the height, so a single digit sits in a circle.
    return fill(box(Rect::around({}, std::max(60.0, words.bounds().width + 40), 60), 30), color) + words;
}

Art speechBubble(double width, double height, Point speaker)
{
    const double least = std::min(width, height);
    // The tail is rooted in an inset copy of the box, at the point nearest the speaker, so its
    // base is buried in the bubble.
    const Point root = Rect::around({}, width, height).grown(-least * 0.35).clamp(speaker);
    const Point way = speaker - root;
    // Half the tail's base, at right angles to it: 48 for a smaller side of 200. The floor of 1
    // avoids division by zero when the speaker lies within the inset box, where the tail shrinks
    // to nothing.
    const Point across = Point{-way.y, way.x} * (least * 0.24 / std::max(1.0, way.length()));
    return lifted(
        unite(box(Rect::around({}, width, height), least * 0.38), polygon({root + across, speaker, root - across}, 4)));
}

Art thoughtCloud(double width, double height, Point thinker)
{
    constexpr int puffs = 10;
    const double puff = (width + height) * 0.1;
    const auto rim = [&](Point direction, double inset) {
        return Point{direction.x * (width / 2 - inset), direction.y * (height / 2 - inset)};
    };
    Path shape = ellipse({}, width / 2 - puff, height / 2 - puff);
    // The puffs are set in by their own radius, so the cloud stays within the given size. At 300
    // by 200 the radius is 50, and the rightmost centre at 100 reaches just 150.
    for (int i = 0; i < puffs; ++i)
        shape = unite(shape, circle(rim(polar({}, 1, 360.0 * i / puffs), puff), puff));
    const Point edge = rim(thinker / std::max(1.0, thinker.length()), 0);
    // Two small discs lead to the thinker, the larger 40 percent of the way from the rim and the
    // smaller at the thinker itself.
    return lifted(shape) + lifted(discs({{lerp(edge, thinker, 0.4), puff * 0.34}, {thinker, puff * 0.2}}));
}

Art groundShadow(double width)
{
    return fill(ellipse({}, width / 2, std::max(5.0, width * 0.07)), ink.withAlpha(0.15));
}

} // namespace studio::widgets
