/*
 * Draws the birthday cake in layers and builds the game that decorates it. Two tiers give the
 * geometry from which sponge, icing and trimmings are cut or placed. categories() ties each layer
 * to its looks, its button and its tiles; cake() turns each layer into a clip whose first frame is
 * the plain look, and cakeGame() names the tiles after the frames they stand for. The order of the
 * categories, the names and the number of choices must therefore stay in step.
 */
#include "studio/stories/birthday/Cake.h"

#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Photo.h"
#include "studio/stories/birthday/Furniture.h"

namespace studio::stories::birthday {
namespace {

using namespace palette;

// Each layer has this many looks, numbered from 0. The tables below are indexed without a check,
// so a larger number needs one more entry in each of them, and one more case in the switches.
constexpr int choices = 5;
constexpr Color sponge = Color::rgb(0xF6CF8E);
constexpr Color chocolate = Color::rgb(0x7A4A35);

/// A round layer of the cake, seen from a little above.
struct Tier {
    // Half the width of the tier. Heights grow downwards, so the top is the smaller number, and
    // both are measured at the axis, not at the front rim.
    double radius;
    double top;
    double bottom;

    /// How far the front of its rim hangs below the middle, at that distance from the axis.
    double bulge(double x = 0) const { return 0.14 * std::sqrt(std::max(0.0, radius * radius - x * x)); }
    // The rim is an ellipse 0.14 times as high as it is wide: for the radius of 270 its front
    // hangs 37.8 below the middle.
    Path face() const { return ellipse({0, top}, radius, bulge()); }
    /// The side from the top down to this height, with the face.
    Path downTo(double y) const
    {
        return unite(unite(face(), box({-radius, top, 2 * radius, y - top})), ellipse({0, y}, radius, bulge()));
    }
    /// Evenly spread along the front, at that height.
    std::vector<Point> ring(double y, double spacing) const
    {
        // Rounded down, so the spots lie at least the asked spacing apart: 540 / 72 gives 7 of
        // them, about 77 apart. Each is centred in its share of the width and lowered by the bulge
        // there, to follow the round front. A spacing wider than the tier gives none.
        const int count = int(2 * radius / spacing);
        std::vector<Point> spots;
        for (int i = 0; i < count; ++i) {
            const double x = radius * ((2 * i + 1.0) / count - 1);
            spots.push_back({x, y + bulge(x)});
        }
        return spots;
    }
};

// Stands on the origin. The upper tier's bottom lies 6 above this one's top, a little behind the
// middle of its face.
constexpr Tier lower{270, -190, 0};
constexpr Tier upper{180, -360, -196};

Art bareTier(const Tier& tier)
{
    const double middle = (tier.top + tier.bottom) / 2;
    // Each coat reaches from the top to a lesser depth than the one before, so what shows of the
    // cream is a band of 26 between two layers of sponge.
    return fill(tier.downTo(tier.bottom), shade(sponge, 0.07)) + fill(tier.downTo(middle + 16), cream) +
           fill(tier.downTo(middle - 10), sponge) + fill(tier.face(), tint(sponge, 0.4));
}

// Dishes

Art dishOn(Color color, const Art& rim = {})
{
    const Art foot =
        fill(svg("M-70 20 H70 Q70 66 150 76 Q150 100 0 100 Q-150 100 -150 76 Q-70 66 -70 20z"), shade(color, 0.22));
    // The rim's motifs go under the plate, so they peep out from behind its edge.
    return foot + rim + fill(ellipse({0, 12}, 322, 56), shade(color, 0.12)) + fill(ellipse({}, 322, 56), color) +
           fill(ellipse({}, 292, 45), tint(color, 0.45));
}

Art dish(int which)
{
    const auto around = [](const Art& motif) {
        Art rim;
        // Fifteen motifs, both ends included, along the front half of the plate: from 312 on one
        // side to 312 on the other, and 54 lower in the middle.
        for (int i = 0; i <= 14; ++i) {
            const Point way = polar({}, 1, i * 180.0 / 14);
            rim += motif.at(312 * way.x, 14 + 54 * way.y);
        }
        return rim;
    };
    const Art rims[] = {around(fill(circle({}, 28), tint(pink, 0.3))), around(fill(circle({0, 10}, 15), white)),
                        around(fill(polygon({{-28, -6}, {28, -6}, {0, 36}}, 5), orange)),
                        around(fill(heart({0, 8}, 50), shade(green, 0.15))),
                        around(fill(star({0, 10}, 27, 14, 5, 3), yellow))};
    return dishOn(std::array{pink, blue, yellow, green, purple}[std::size_t(which)], rims[which]);
}

// Toppings

Art icedTier(const Tier& tier, int which)
{
    constexpr std::pair<Color, Color> flavours[] = {{tint(pink, 0.3), white},
                                                    {brown, chocolate},
                                                    {tint(teal, 0.4), chocolate},
                                                    {tint(yellow, 0.3), red},
                                                    {tint(purple, 0.25), tint(blue, 0.6)}};
    const auto [coat, glaze] = flavours[which];
    Art art = fill(tier.downTo(tier.bottom), coat) + fill(tier.downTo(tier.top + 24), glaze);
    // The drips are as wide as their spacing, 45, which divides the width of both tiers evenly, so
    // they join without gaps. Their lengths go 44, 74, 59 and round again.
    for (int i = 0; const Point spot : tier.ring(tier.top, 45))
        art += fill(box({spot.x - 22.5, spot.y, 45, 44.0 + i++ * 2 % 3 * 15}, 22), glaze);
    // Under a white glaze the top face takes a pale tint of the coat instead of the glaze.
    return art + fill(tier.face(), glaze == white ? tint(coat, 0.8) : tint(glaze, 0.16));
}

Art icing(int which)
{
    return icedTier(lower, which) + icedTier(upper, which);
}

/// One piece of what is stuck onto the sides.
Art sweet(int which, int turn)
{
    // The turn counts on along the cake and picks colours or angles, so that neighbours differ in
    // most of the looks.
    const Color color = std::array{red, blue, yellow, purple, green}[std::size_t(turn % 5)];
    const auto edged = [](const Path& shape, Color inside) { return stroke(shape, white, 9) + fill(shape, inside); };
    const Path sprinkle = box({-17, -6, 34, 12}, 6);
    switch (which) {
    case 0:
        return edged(sprinkle, color).rotated(turn * 67).at(-12, -16) +
               edged(sprinkle, nth(turn * 3 + 1)).rotated(turn * 41 + 80).at(14, 14);
    case 1:
        return edged(heart({}, 52), red);
    case 2:
        return edged(star({}, 31, 16, 5, 4), yellow.mixed(orange, 0.25)).rotated(turn % 2 ? 12 : -12);
    case 3:
        return edged(circle({}, 22), color) + fill(circle({-7, -7}, 6), tint(color, 0.7));
    default:
        return rosette(edged(circle({0, -18}, 12), turn % 2 ? pink : blue), 5) + fill(circle({}, 11), yellow);
    }
}

Art trimming(int which)
{
    Art art;
    // Runs on from the lower tier to the upper: 0 to 6 on the first, 7 to 11 on the second.
    int turn = 0;
    for (const Tier& tier : {lower, upper}) {
        // White beads 32 wide on every 30, so they overlap into a string along the foot of the
        // tier.
        for (const Point spot : tier.ring(tier.bottom - 6, 30))
            art += fill(circle(spot + Point{0, 3}, 17), shade(cream, 0.12)) + fill(circle(spot, 16), white);
        for (const Point spot : tier.ring(tier.bottom - 62, 72))
            art += sweet(which, turn++).at(spot);
    }
    return art;
}

Art sweetSample(int which)
{
    return sweet(which, 0).at(-32, -28) + sweet(which, 1).at(32, -28) + sweet(which, 2).at(0, 28);
}

Art fruit(int which)
{
    const Art fruits[] = {picture("strawberry"), picture("cherries"), picture("blueberries"), picture("cookie"),
                          picture("lollipop").rotated(45).centred().scaled(1.2)};
    return fruits[which].scaled(0.44);
}

Art fruitTopping(int which)
{
    const Art piece =
        fill(discs({{{-20, 0}, 17}, {{20, 0}, 17}, {{0, 4}, 19}}), white) + fruit(which).standing().at(0, 8);
    // The pieces are placed on the right, and the mirror image gives the left: one on the lower
    // tier, outside the upper one, and two on the upper.
    return withMirrorImage(piece.at(226, -184) + piece.at(142, -352) + piece.scaled(0.85).at(50, -340));
}

// Candles

Art stick(Color color, double height)
{
    // The stripes are cut to the wax, so the same five do for every height used here, up to 150.
    const Path wax = box({-15, -height, 30, height}, 9);
    return fill(wax, color) +
           repeated(stroke(polyline({{-20, -10}, {20, -32}}), white, 10), 5, {0, -34}).clippedTo(wax);
}

/// Stands on the origin.
Clip candles(int which)
{
    const Art flame = fill(circle({0, -26}, 36), yellow.withAlpha(0.25)) +
                      fill(svg("M0 2 C-30 -4 -20 -34 0 -58 C20 -34 30 -4 0 2z"), orange) +
                      fill(svg("M0 0 C-15 -4 -10 -20 0 -34 C10 -20 15 -4 0 0z"), tint(yellow, 0.4));
    Clip clip(16);
    const auto light = [&](const Art& wax, double x) {
        // The wick is found from the top of the shape itself, so a number, a heart or a star gets
        // its flame at the right height too.
        const Point wick{x, wax.bounds().y - 6};
        clip.add(stroke(polyline({wick, wick + Point{0, 24}}), ink, 5) + wax.at(x, 0));
        // The phase depends on x, so that flames side by side do not sway together.
        clip.add(flame).at(wick).loop(moves::wobble(7, 1, x / 170)).loop(moves::breathe(0.08, 2, x / 130));
    };
    switch (which) {
    case 0:
        for (int i = -1; i <= 1; ++i)
            light(stick(nth(5 + 2 * i), i ? 120 : 140), i * 96);
        break;
    case 1:
        // The sum skips one colour after the middle: 0, 1, 2, 4, 5. The heights are 118, 134, 150,
        // 134, 118.
        for (int i = -2; i <= 2; ++i)
            light(stick(nth(2 + i + (i > 0)), 150 - 16 * std::abs(i)), i * 50);
        break;
    case 2:
        light(stick(white, 50) + rimmed(lettering("3", 190, blue), 9).standing().at(0, -20), 0);
        break;
    case 3:
        for (const double x : {-70, 70})
            light(stick(pink, 80) + rimmed(fill(heart({0, -108}, 96), red), 6), x);
        break;
    case 4:
        light(stick(purple, 70) + widgets::goldStar(130).at(0, -102), 0);
        break;
    // Reached with 5, one past the last choice: the plain candle that stands there before one is
    // chosen.
    default:
        light(stick(tint(blue, 0.5), 100), 0);
    }
    // The flames flicker on the beat of those who wait, so that a cake waiting beside a thought cloud does not make
    // the scene paint on every frame.
    return waitingBeatOf(clip);
}

Clip candlesOnTop(int which)
{
    Clip clip;
    clip.add(candles(which)).at(0, upper.top - 4);
    return clip;
}

Art sticker()
{
    return rimmed(picture("butterfly", 150), 9).rotated(12);
}

/// One layer of the cake, in the order of the panel.
struct Category {
    Piece plain;
    std::function<Piece(int which)> look;
    std::function<Art(int which)> icon;
    /// The choice that stands for it on its button.
    int emblem;
};

std::vector<Category> categories()
{
    const auto dishIcon = [](int which) { return dish(which).scaled(1, 1.9); };
    const auto icingIcon = [](int which) { return icedTier(upper, which); };
    const auto candleIcon = [](int which) { return candles(which).still(); };
    return {{dishOn(tint(blue, 0.8)), dish, dishIcon, 1},
            {Art(), icing, icingIcon, 2},
            {Art(), trimming, sweetSample, 3},
            {Art(), fruitTopping, fruit, 0},
            {candlesOnTop(choices), candlesOnTop, candleIcon, 0}};
}

Clip layerOf(const Category& category)
{
    std::vector<Piece> looks{category.plain};
    // The plain look is frame 1, so choice 0 is frame 2, the number that cakeGame puts into the
    // name of its tile.
    for (int which = 0; which < choices; ++which)
        looks.push_back(settling(category.look(which)));
    return Clip::ofFrames(looks);
}

Art sponges()
{
    return bareTier(lower) + bareTier(upper);
}

} // namespace

Art plainCake()
{
    return dishOn(tint(blue, 0.8)) + sponges();
}

Art sampleCake()
{
    // No sponge is needed here, as the icing covers both tiers from top to bottom.
    return dish(1) + icing(0) + trimming(3) + candlesOnTop(0).still() + fruitTopping(0);
}

Clip cake()
{
    const std::vector<Category> layers = categories();
    Clip clip;
    clip.add("o1target", layerOf(layers[0]));
    clip.add(sponges());
    // The fruit lies in front of the candles.
    for (const std::size_t category : {2u, 3u, 5u, 4u})
        clip.add("o" + std::to_string(category) + "target", layerOf(layers[category - 1]));
    clip.add("o6target", sticker()).at(0, -200).hidden();
    return clip;
}

Cartoon cakeGame()
{
    constexpr double panelWidth = 190;
    constexpr Point cakePlace{-80, 262};
    // Rows lie 172 apart around the middle of a panel: the six buttons take -2.5 to 2.5, the five
    // tiles -2 to 2.
    const auto slot = [](double row) { return Point{-panelWidth / 2 + 3, row * 172}; };

    Clip panel, options;
    panel.add(sidePanel(panelWidth, 1066, pink));
    options.add(sidePanel(panelWidth, 920, tint(pink, 0.6)));
    for (int number = 1; const Category& category : categories()) {
        const std::string name = "o" + std::to_string(number);
        panel.add(name, categoryButton(category.icon(category.emblem), purple)).at(slot(number++ - 3.5));
        // The tiles of all the categories share the same five places, so they start hidden and
        // must be shown for one category at a time.
        for (int which = 0; which < choices; ++which)
            options.add(name + "_" + std::to_string(which + 2), tile(category.icon(which), pink))
                .at(slot(which - 2))
                .hidden();
    }
    panel.add("dragsticker", fill(circle({}, 78), tint(pink, 0.5)) + sticker().fitted(140, 140)).at(slot(2.5));

    Cartoon game(scenery::kitchen(2));
    game.play(Role(cast::Mango, {-545, 280}, {.hat = cast::chefHat(), .shadow = false}, 0.85).does(Act::Hungry));
    // Added after Mango, so that Mango stands behind the table.
    game.add(scenery::tableCloth(tint(yellow, 0.1))).at(-1280, 250);
    game.add(widgets::groundShadow(520)).at(cakePlace + Point{0, 96});
    game.add("mainTarget", cake()).at(cakePlace).scaled(1.1);
    game.add("subPanel", options).hidden();
    // Added after the options, so that their panel lies behind this one.
    game.add("panel", panel).at(950, 0);
    game.add("rightSign", tickButton()).at(-500, 535);
    game.add("savebtn", pushButton(widgets::button(widgets::Glyph::Camera).height(128).at(-40, -24))).at(-680, -440);

    Clip carried;
    carried.add(sticker().scaled(1.1));
    carried.add("hittingArea", touchArea(circle({}, 20)));
    game.add("dragsticker_1", carried).hidden().deaf();
    game.add("tapHand", widgets::tappingHand()).hidden();
    game.add("noTapArea", widgets::photoBlocker()).hidden();
    game.add("errormsg", widgets::errorMessage()).hidden();
    return game.hear(1, voice("Decorate the cake!"));
}

} // namespace studio::stories::birthday
