/*
 * Makes the sweets of the feeding games in batches: shapes with faces, letters, and numbers. Each
 * batch function pairs a name and an outline with a number, and sweetOf turns these into a Food,
 * taking colour and topping from the number. The number therefore decides the look, while the
 * place in the returned vector follows the order of the batch's own list. The outline is shrunk by
 * a rim, and the inner part is decorated and clipped.
 */
#include "studio/feeding/Sweets.h"

namespace studio::feeding {
namespace {

using namespace palette;

constexpr Color dough = Color::rgb(0xF3BE7C);
constexpr Color chocolate = Color::rgb(0x7A4B36);

enum class Topping { Sprinkles, Dots, Drizzle, Waffle };

// shapeSweets picks from this list by index, so moving an entry changes which shape an item number
// gets.
std::vector<std::pair<std::string, Path>> forms()
{
    constexpr double corner = 18;
    return {
        {"square", box(Rect::around({}, 300, 300), corner)},
        {"hexagon", regularPolygon({}, 178, 6, corner)},
        {"pentagon", regularPolygon({}, 178, 5, corner)},
        {"diamond", polygon({{0, -195}, {145, 0}, {0, 195}, {-145, 0}}, corner)},
        {"triangle", regularPolygon({}, 225, 3, corner)},
        {"oval", ellipse({}, 180, 122)},
        {"rectangle", box(Rect::around({}, 360, 210), corner)},
        {"star", star({}, 205, 108, 5, corner)},
        {"circle", circle({}, 160)},
        {"heart", heart({}, 340)},
    };
}

/// Sprinkles and dots keep this far from the origin.
Art pattern(Topping topping, Color icing, double clearRadius)
{
    Art art;
    for (int i = 0; i < 64; ++i) {
        // The square of the radius grows by 784 a step, which spreads the spots evenly over the
        // area. Spot 0 lies at clearRadius itself; with 88, spot 63 lies at about 239.
        const Point spot = polar({}, std::hypot(clearRadius, 28 * std::sqrt(i)), 137.5 * i);
        // Bars run from -312 to 260, for i from 0 to 11. A later drizzle step falls through to the
        // last test, which fails as well, so it adds no waffle bars.
        const double across = (i - 6) * 52.0;
        if (topping == Topping::Sprinkles)
            art +=
                stroke(polyline({{-8, 0}, {8, 0}}), i % 2 ? white : tint(nth(i / 2), 0.25), 9).rotated(53 * i).at(spot);
        else if (topping == Topping::Dots)
            art += fill(circle(spot, 7 + i % 3 * 2), tint(icing, 0.7));
        else if (topping == Topping::Drizzle && across < 300)
            art += fill(box({across, -300, 20, 600}), tint(icing, 0.35)).rotated(35);
        else if (across < 300)
            for (double degrees : {45, -45})
                art += fill(box({across, -300, 8, 600}), shade(icing, 0.1)).rotated(degrees);
    }
    return art;
}

Art biscuit(const Path& outline, Color base, Color icing, const Art& topping, double rim)
{
    const Path iced = grow(outline, -rim);
    return fill(outline, shade(base, 0.18)).at(0, 10) + fill(outline, base) + fill(iced, icing) +
           topping.clippedTo(iced);
}

Art gummy(const Path& outline, Color color, double rim)
{
    const Path inner = grow(outline, -rim);
    // Taking away a copy moved right and down leaves slivers along the upper left edges, as if
    // light fell from there.
    const Path shine = subtract(inner, inner.transformed(Matrix::translation({9, 11})));
    return fill(outline, shade(color, 0.25)).at(0, 12) + fill(outline, color) + fill(inner, tint(color, 0.2)) +
           pattern(Topping::Dots, color, 90).faded(0.4).clippedTo(inner) + fill(shine, tint(color, 0.75));
}

Art candyCane(const Path& outline, Color color, double rim)
{
    const Path inner = grow(outline, -rim);
    return fill(outline, shade(color, 0.25)).at(0, 12) + fill(outline, shade(color, 0.06)) + fill(inner, color) +
           pattern(Topping::Drizzle, tint(color, 0.7), 0).clippedTo(inner);
}

/// Neighbouring numbers get other colours and toppings.
Food sweetOf(std::string name, const Path& outline, Sweet sweet, int number, bool hasFace)
{
    // The term number / 8 moves the run on by one after eight numbers: for a Biscuit, 7 asks for
    // colour 35 and 8 for 41 instead of 40. Adding the sweet gives the same item another index in
    // each kind.
    const Color color = nth(number * 5 + number / 8 + int(sweet));
    const double rim = hasFace ? 19 : 11;
    // Without a face the remainder is 0 or 1, so letters and numbers get sprinkles or dots,
    // starting from the very middle. Gummy and CandyCane draw a pattern of their own and leave
    // this one aside.
    const Art topping = pattern(Topping(number % (hasFace ? 4 : 2)), color, hasFace ? 88 : 0);
    Art art = sweet == Sweet::Gummy ? gummy(outline, color, rim)
              : sweet == Sweet::CandyCane
                  ? candyCane(outline, color, rim)
                  : biscuit(outline, sweet == Sweet::Biscuit ? dough : chocolate, color, topping, rim);
    if (hasFace) {
        const Art half = fill(circle({34, -14}, 13), ink) + fill(circle({30, -19}, 4.5), white) +
                         fill(ellipse({58, 14}, 14, 9), white.withAlpha(0.55));
        art += half + half.flipped() + stroke(arc({0, 4}, 26, 30, 150), ink, 8);
    }
    return {std::move(name), art, color};
}

/// Fattened, so that its pieces are good to hold.
Path outlineOfText(const std::string& text)
{
    return grow(lettering(text, 400).height(320).centred().outline(), 15);
}

} // namespace

std::vector<Food> shapeSweets(Sweet sweet)
{
    const auto all = forms();
    std::vector<Food> foods;
    // Each of the ten forms comes twice; the star, form 7, is items 7 and 11. The size is read
    // before the push, so it is the index that the new sweet will have.
    for (std::size_t form : {0, 1, 2, 3, 4, 5, 6, 7, 0, 8, 9, 7, 5, 1, 2, 8, 4, 6, 9, 3})
        foods.push_back(sweetOf(all[form].first, all[form].second, sweet, int(foods.size()), true));
    return foods;
}

std::vector<Food> letterSweets(Sweet sweet)
{
    std::vector<Food> foods;
    // This is the item order, so M is item 0. The look goes by the letter itself: M has number 12
    // wherever it stands.
    for (char letter : std::string_view("MKQZXRBADILSUFCEGHNOTJWPYV"))
        foods.push_back(sweetOf({letter}, outlineOfText({letter}), sweet, letter - 'A', false));
    return foods;
}

std::vector<Food> numberSweets(Sweet sweet, const std::vector<int>& numbers)
{
    constexpr std::array names{"one",     "two",     "three",     "four",     "five",     "six",      "seven",
                               "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen", "fourteen",
                               "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    std::vector<Food> foods;
    // Foods come in the order asked for, repeats included. A number outside 1 to 20 makes names.at
    // throw: 0 turns into a huge index, and 21 is one past the end.
    for (int number : numbers)
        foods.push_back(
            sweetOf(names.at(std::size_t(number - 1)), outlineOfText(std::to_string(number)), sweet, number, false));
    return foods;
}

} // namespace studio::feeding
