/*
 * Joins the button catalogue with a fixed table of looks, which gives each category its colour,
 * place, layout and pictures. The drawing helpers make emblems for that table, several of which
 * show a task half done. shownCategories builds the whole table on each call, then reads the
 * catalogue and finds a row for each key by the part before its first underscore. Nothing is kept
 * between calls. A category with buttons and a new prefix needs a row in the table before its
 * screens can be made.
 */
#include "studio/shell/Categories.h"

#include "platform/data/Json.h"
#include "studio/kit/Kit.h"

#include <algorithm>
#include <stdexcept>

namespace studio::shell {
namespace {

using namespace palette;

constexpr Color lagoon = Color::rgb(0x22C3AE);

/// An A whose last two strokes are still to be traced.
Art tracedLetter()
{
    const Point foot{-75, 90}, apex{0, -90}, otherFoot{75, 90};
    Art art = stroke(polyline({foot, apex, otherFoot}), tint(blue, 0.7), 44) +
              stroke(polyline({{-45, 36}, {45, 36}}), tint(blue, 0.7), 44);
    // Starts at 1, since the apex gets the yellow dot below: the dots stand at fifths of the
    // stroke, from (15, -54) to the foot at (75, 90).
    for (int dot = 1; dot <= 5; ++dot)
        art += fill(circle(lerp(apex, otherFoot, dot / 5.0), 7), blue);
    // The finished stroke comes after the pale ones, so that it covers the first leg completely.
    return art + stroke(polyline({foot, apex}), blue, 44) + fill(circle(apex, 17), yellow);
}

Art halfJoinedStar()
{
    std::vector<Point> dots;
    // Even dots are the star's tips, at radius 115, and odd ones its notches, at 55. With y
    // pointing down, -90 degrees puts dot 0 at the top.
    for (int dot = 0; dot < 10; ++dot)
        dots.push_back(polar({}, dot % 2 ? 55 : 115, dot * 36 - 90));
    // The line takes dots 0 to 7, which makes seven of the ten edges; the last three stay open.
    Art art = fill(polygon(dots), tint(yellow, 0.4)) + stroke(polyline({dots.begin(), dots.begin() + 8}), orange, 9);
    for (Point dot : dots)
        art += fill(circle(dot, 12), purple);
    return art;
}

Art numberedFlower()
{
    Art art;
    // Petals go clockwise from the top, so 0 to 2 are painted and 3 and 4, on the left, are still
    // white and show their number.
    for (int petal = 0; petal < 5; ++petal) {
        const Point centre = polar({}, 72, petal * 72 - 90);
        art += fill(circle(centre, 48), ink) + fill(circle(centre, 42), petal < 3 ? pink : white);
        if (petal >= 3)
            art += lettering("2", 58).at(centre);
    }
    // The middle is drawn last, because the petals reach in under its rim.
    return art + fill(circle({}, 46), ink) + fill(circle({}, 40), yellow) + lettering("1", 58);
}

/// The picture on its left side, and `unfinished` on its right.
Art halfDone(const Art& art, const Art& unfinished)
{
    // Growing the bounds equally on all sides keeps the split at the middle of the art: bounds
    // from -100 to 100 become -120 to 120, and the clip keeps -120 to 0. `unfinished` is laid
    // whole underneath, so it must have the same place and size as `art`, or the halves will not
    // meet.
    const Rect all = art.bounds().grown(20);
    return unfinished + art.clippedTo(box({all.x, all.y, all.width / 2, all.height}));
}

Art halfHidden(const Art& art)
{
    return halfDone(art, silhouette(art));
}

Art halfColoured(const Art& art)
{
    // Both halves come from one page, so their outlines line up at the split. The picture is
    // fitted first, so that the line widths suit its final size.
    const LineArt page = lineArt(art.fitted(240, 240), {.lineWidth = 5, .fingerWidth = 12});
    return halfDone(page.coloured(), page.blank());
}

/// Two cards of a memory game: one face down, one turned over.
Art turnedCard()
{
    const Art back = widgets::slab(150, 190, blue, 20) + fill(star({}, 40, 17, 5, 4), white).at(0, -10);
    const Art face = widgets::card(150, 190, teal, picture("dog-face", 110));
    return back.rotated(-10).at(-55, 10) + face.rotated(8).at(60, -5);
}

/// A toy box with a star-shaped hole in its front, and a smiling ball, one of the shapes to sort, on its lid.
Art shapeBox()
{
    const Path hole = star({0, 10}, 52, 24, 5, 4);
    const Point ball{-40, -128};
    // The face is placed relative to the ball and moves with it. The box is drawn after both, and
    // its top edge at -90 hides the lowest part of the ball, which reaches down to -76.
    const Art face = fill(circle(ball + Point{-15, -4}, 6), ink) + fill(circle(ball + Point{15, -4}, 6), ink) +
                     stroke(arc(ball + Point{0, 6}, 12, 20, 160), ink, 4);
    return widgets::groundShadow(230).at(0, 90) + fill(circle(ball, 52), shade(red, 0.25)) +
           fill(circle(ball, 48), red) + face + widgets::slab(240, 180, teal, 30) +
           fill(box({-100, -76, 200, 22}, 11), tint(teal, 0.45)) + fill(hole, shade(ink, 0.1)) + stroke(hole, cream, 8);
}

/// A cat that hides behind a bush, all but its head.
Art peekingCat()
{
    return picture("cat", 190).at(0, -30) + scenery::bush(green).scaled(0.9).at(0, 110);
}

// One row for each prefix, with fields in the order of CategoryLook. The search takes the first
// row that matches, so a second row with the same prefix would have no effect. A row that sets the
// saved-artwork flag without sign pictures must still write the empty list before it. The place is
// stored as a function, and its scene is not built here.
std::vector<CategoryLook> allLooks()
{
    using enum Layout;
    const Art hungry = cast::portrait(cast::Mango, {.leftArm = 130, .rightArm = 60, .mouth = cast::Mouth::Open});
    const Art singer = cast::portrait(
        cast::Rosie, {.leftArm = 110, .rightArm = 110, .mouth = cast::Mouth::Ah, .eyes = cast::Eyes::Happy});
    const Art waving = cast::portrait(cast::Plum, {.leftArm = 130, .mouth = cast::Mouth::Grin});
    const Art notes = picture("musical-notes").tinted(purple, 1);
    // Shared by the pencils, crayons and paintbrushes, so that they all lean at the same angle.
    const auto upright = [](const Art& tool) { return tool.rotated(-50); };
    // clang-format off
    return {
        {"Puzzles", lagoon, scenery::kitchen, Strip, {hungry, picture("cupcake")},
         {"red-apple", "cupcake", "pizza", "watermelon"}},
        {"ColoringPage", orange, scenery::garden, Strip, {picture("artist-palette"), upright(widgets::crayon(green))},
         {}, true},
        {"Tracing", purple, scenery::meadow, Line, {tracedLetter(), upright(widgets::pencil(orange))}},
        {"MonsterRhymes", blue, scenery::stage, Band, {singer, notes}, {"drum", "microphone", "guitar", "trumpet"}},
        {"GV", pink, scenery::forest, BandOrStrip, {picture("camping"), picture("birthday-cake")}},
        {"LearnToDraw", emerald, scenery::classroom, Strip, {halfColoured(picture("red-apple")), upright(widgets::pencil(red))}},
        {"Music", red, scenery::fairground, Strip, {picture("musical-keyboard"), notes},
         {"cat-face", "musical-keyboard", "dog-face"}},
        {"Puzzle", blue, scenery::orchard, Block, {picture("watermelon"), picture("puzzle-piece")}},
        {"ColoringMonster", purple, scenery::partyRoom, Strip, {halfColoured(waving), upright(widgets::paintbrush(teal))}},
        {"ConnectTheDots", orange, scenery::space, Block, {halfJoinedStar(), picture("rocket")}},
        {"ColorByNumber", lagoon, scenery::pond, Strip, {numberedFlower(), widgets::paintPot(pink)}, {}, true},
        {"SurpriseColoring", pink, scenery::candyLand, Strip, {halfHidden(picture("butterfly")), picture("magic-wand")},
         {}, true},
        {"Coloring", emerald, scenery::sea, Strip, {picture("tropical-fish"), upright(widgets::paintbrush(purple))},
         {"artist-palette", "rainbow", "tropical-fish"}},
        {"Memory", teal, scenery::park, BandOrStrip, {turnedCard(), picture("glowing-star")}},
        {"FindTheDifference", purple, scenery::forest, Strip,
         {picture("magnifying-glass-tilted-left"), cast::portrait(cast::Berry, {.mouth = cast::Mouth::Oh, .eyes = cast::Eyes::Wide})}},
        {"AdventureColoring", red, scenery::road, Band, {halfColoured(picture("bus")), upright(widgets::crayon(yellow))}},
        {"HiddenObjects", green, scenery::forest, Block, {peekingCat(), picture("magnifying-glass-tilted-left")}},
        {"Popping", pink, scenery::fairground, Strip, {widgets::balloon(red).scaled(1.1), widgets::bubble(70)}},
        {"SortbyCategory", green, scenery::farm, BandOrStrip, {picture("basket"), picture("red-apple")}},
        {"Sorting", yellow, scenery::room, Block, {shapeBox(), picture("star")}},
        {"TravelAndCollect", teal, scenery::park, BandOrStrip, {picture("delivery-truck"), picture("glowing-star")}},
        {"Decoration", green, scenery::winterRoom, Band, {picture("christmas-tree"), picture("wrapped-gift")}},
        {"MonsterDecoration", teal, scenery::stage, Strip, {waving, cast::partyHat()}},
        {"Matching", blue, scenery::park, Band,
         {picture("airplane"), silhouette(picture("airplane"), ink.withAlpha(0.55))}},
    };
    // clang-format on
}

} // namespace

std::vector<Category> shownCategories(Studio& studio)
{
    const std::vector<CategoryLook> looks = allLooks();
    const platform::Value catalogue = platform::readJson(studio.data("AppButtonsData.txt"));
    std::vector<Category> categories;
    for (const auto& [key, records] : catalogue["ButtonsData"].record()) {
        // Only the names of the buttons are taken; what their records hold is not read.
        std::vector<std::string> buttons;
        for (const auto& [button, record] : records.record())
            buttons.push_back(button);
        // Comes before the search for a look, so an empty category is skipped even when the table
        // has no row for it.
        if (buttons.empty())
            continue;
        // The prefix must equal a row's in full, which keeps "Puzzle" apart from "Puzzles". A key
        // such as "Puzzle_2" is cut to "Puzzle"; in a key without an underscore, find gives npos
        // and substr keeps the whole key.
        const auto look = std::ranges::find(looks, key.substr(0, key.find('_')), &CategoryLook::prefix);
        // One unknown prefix ends the whole call, and the categories gathered so far are not
        // returned.
        if (look == looks.end())
            throw std::runtime_error("The category " + key + " has no row in the table of looks");
        // The look is copied, because `looks` is gone when this function returns.
        categories.push_back({key, buttons, *look});
    }
    return categories;
}

} // namespace studio::shell
