// A pizza made in a kitchen: four doughs, five sauces, and toppings that look good enough to eat.

#include "studio/decoration/Decoration.h"
#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Photo.h"

namespace studio::decoration {
namespace {

using namespace palette;

// The count of doughs is also the length of the pizza clip. Bases are numbered from 1 to match its
// frames, while sauce looks are numbered from 0.
constexpr int bases = 4;
constexpr int sauces = 5;
constexpr int toppingsInGroup = 6;
constexpr int copies = 6;
// All the loose toppings start at this one spot, far outside the scenery.
constexpr Point waitingPlace{6000, 6000};

constexpr Color dough = Color::rgb(0xF2C98A);
constexpr Color crust = Color::rgb(0xD99A52);
constexpr Color tomato = Color::rgb(0xE8513F);
constexpr Color cheese = Color::rgb(0xFFE07A);

constexpr const char* pizzaTune = R"(M:6/8
L:1/8
Q:3/8=92
K:F
"F"c2 A F2 A | "C"G2 E C3 | "F"A2 c f2 e | "C"d3 c3 |
"Bb"d2 B "F"A2 c | "C"B2 G E2 G | "F"A2 F "C"G2 E | "F"F3 z3 |
"F"f2 e d2 c | "Bb"d2 f "F"c3 | "C"B2 A G2 E | "F"A3 F3 |
"Bb"d2 f "F"c2 A | "C"B2 G "F"A2 F | "C"G2 E C2 E | "F"F3 z3 |)";

// Base 1 has no case of its own and takes the default circle. The crust, dough and sauce are all
// derived from this one outline, so a change here reaches all of them.
Path baseShape(int base)
{
    switch (base) {
    case 2:
        return circle({}, 300);
    case 3:
        return box({-280, -280, 560, 560}, 70);
    case 4:
        return heart({0, 20}, 640);
    default:
        return circle({}, 320);
    }
}

Art pizzaBase(int base)
{
    const Path shape = baseShape(base);
    // Base 2 has a thick crust: its radius of 300 less 56 leaves dough of radius 244. On base 1
    // the dough keeps 320 - 34 = 286.
    const double rim = base == 2 ? 56 : 34;
    return fill(shape, ink.withAlpha(0.16)).at(12, 18) + fill(shape, crust) + fill(grow(shape, -rim), dough);
}

// `base` counts from 1, but `look` indexes the colours directly and must lie in 0 to 4.
Art sauce(int base, int look)
{
    const std::array<Color, sauces> colors{tomato, Color::rgb(0x6DBE45), Color::rgb(0xFFF3DC), Color::rgb(0x9A4A2E),
                                           cheese};
    // The sauce is inset 14 units further than the rim in pizzaBase (70 against 56, 48 against
    // 34), so a ring of bare dough shows around it. Change the two pairs together.
    const Path spread = grow(baseShape(base), base == 2 ? -70 : -48);
    Art art = fill(spread, colors[std::size_t(look)]);
    // Look 4 is the cheese colour itself, so blobs of cheese would hardly show on it.
    if (look != 4) {
        // Melted cheese in blobs over the sauce.
        Path melted;
        // The nine blobs stand 40 degrees apart, at distances that cycle through 70, 160 and 250.
        // Joining them into one path gives overlapping blobs the same tint as single ones when the
        // translucent fill comes.
        for (int i = 0; i < 9; ++i)
            melted = unite(melted, circle(polar({}, 70 + 90 * (i % 3), i * 40.0), 60));
        // The outer blobs reach 250 + 60 = 310, past the sauce's 272 on base 1, so they are cut to
        // its edge.
        art += fill(intersect(melted, spread), cheese.withAlpha(0.85));
    }
    return art;
}

/// Frames are the bases; on frame b, "shape_b" shows the sauce chosen.
Clip pizza()
{
    Clip clip(bases);
    for (int base = 1; base <= bases; ++base) {
        clip.add(pizzaBase(base)).onFrame(base);
        std::vector<Piece> looks;
        for (int look = 0; look < sauces; ++look)
            looks.push_back(sauce(base, look));
        // The sauces form a clip inside the base's frame, so base and sauce can be changed
        // independently. Look 0 becomes frame 1 of that clip.
        clip.add("shape_" + std::to_string(base), Clip::ofFrames(looks)).onFrame(base);
    }
    clip.add("hit", touchArea(circle({}, 260))).deaf();
    // A stop on each frame holds the chosen base; otherwise the clip would play on through the
    // others.
    for (int base = 1; base <= bases; ++base)
        clip.stopAt(base);
    return clip;
}

Art pepperoni()
{
    return fill(circle({}, 40), Color::rgb(0xC0392B)) + fill(circle({-12, -10}, 7), Color::rgb(0x9E2B20)) +
           fill(circle({14, 8}, 6), Color::rgb(0x9E2B20)) + fill(circle({-4, 18}, 5), Color::rgb(0x9E2B20));
}

Art mushroomSlice()
{
    return fill(svg("M-40 0 Q-40 -40 0 -40 Q40 -40 40 0 Q20 4 12 6 V34 H-12 V6 Q-20 4 -40 0z"), Color::rgb(0xE9D8C4)) +
           stroke(svg("M-34 -4 Q0 -30 34 -4"), Color::rgb(0xBFA58A), 5);
}

Art olive()
{
    return fill(circle({}, 26), ink) + fill(circle({}, 11), Color::rgb(0x6B2545));
}

Art tomatoSlice()
{
    return fill(circle({}, 40), tomato) + fill(circle({}, 32), Color::rgb(0xF27C6B)) +
           rosette(fill(ellipse({0, -16}, 5, 8), Color::rgb(0xFFE3A0)), 6);
}

Art basil()
{
    return fill(svg("M0 -44 Q34 -20 0 44 Q-34 -20 0 -44z"), Color::rgb(0x3FA34D)) +
           stroke(svg("M0 -36 V36"), Color::rgb(0x2E7D3A), 4);
}

// The colour is a parameter because both topping groups end with a strip, green in the first and
// red in the second.
Art pepperStrip(Color color)
{
    return stroke(svg("M-40 10 Q0 -30 40 10"), color, 16);
}

Art pineapple()
{
    return fill(polygon({{-30, -24}, {30, -24}, {24, 24}, {-24, 24}}, 8), Color::rgb(0xFFD43B)) +
           stroke(svg("M-20 -10 H20 M-16 8 H16"), Color::rgb(0xE8B020), 4);
}

Art corn()
{
    return fill(ellipse({}, 14, 18), Color::rgb(0xFFC93C)) + fill(ellipse({-3, -5}, 4, 5), white.withAlpha(0.6));
}

Art onionRing()
{
    return stroke(circle({}, 30), Color::rgb(0xE8D3F0), 9);
}

Art broccoli()
{
    return fill(box({-8, 0, 16, 30}, 5), Color::rgb(0x8BC34A)) + fill(circle({-14, -8}, 18), Color::rgb(0x43A047)) +
           fill(circle({14, -8}, 18), Color::rgb(0x43A047)) + fill(circle({0, -22}, 18), Color::rgb(0x4CAF50));
}

Art ham()
{
    return fill(box({-34, -28, 68, 56}, 10), Color::rgb(0xF7A8B8)) +
           fill(box({-26, -20, 20, 10}, 5), white.withAlpha(0.5));
}

// Five bits go round at 72 degree steps, at distances of 20, 32 or 44. The pattern turns the ring
// by 30 degrees, turns each bit by 20 and shifts the distances. With pattern 1, bit 2 is rotated
// 94 + 20 = 114 degrees and lies 20 out at 174 degrees.
Art scatter(const Art& bit, int pattern)
{
    Art art;
    for (int i = 0; i < 5; ++i)
        art +=
            bit.rotated(i * 47.0 + pattern * 20).at(polar({}, 20 + 12 * ((i + pattern) % 3), i * 72.0 + pattern * 30));
    return art;
}

/// Toppings 1, 2, 4 and 6 come in several looks, one a frame.
Clip lookedTopping(const Art& bit)
{
    std::vector<Piece> frames;
    for (int pattern = 0; pattern < 4; ++pattern)
        frames.push_back(scatter(bit, pattern));
    return Clip::ofFrames(frames);
}

// Position gives the number in a part's name: the olive, third in the first row, becomes item 3 of
// group 1. Each row needs `toppingsInGroup` entries, since screen() indexes that many.
std::vector<std::vector<Art>> toppings()
{
    return {{pepperoni(), mushroomSlice(), olive(), tomatoSlice(), basil(), pepperStrip(green)},
            {pineapple(), corn(), onionRing(), broccoli(), ham(), pepperStrip(red)}};
}

// The order matters twice: it numbers the items of group 3, and screen() picks out the red bits by
// their indices, 2 and 4.
std::vector<Art> sprinkleBits()
{
    return {fill(box({-4, -10, 8, 20}, 4), cheese),    fill(ellipse({}, 8, 5), Color::rgb(0x3FA34D)),
            fill(circle({}, 6), Color::rgb(0x9E2B20)), fill(box({-5, -5, 10, 10}, 3), Color::rgb(0xE9C46A)),
            fill(circle({}, 5), Color::rgb(0xE8513F)), fill(ellipse({}, 9, 4), Color::rgb(0x6DBE45))};
}

Art shadowed(const Art& art)
{
    return silhouette(art, ink.withAlpha(0.2)).at(4, 6) + art;
}

// Frame 1 is the plain button; frame 2 puts a yellow disc behind it.
Clip categoryButton(const Art& face, Color color)
{
    const Art button = widgets::roundButton(face.fitted(90, 90).centred(), color);
    return Clip::ofFrames({button, fill(circle({0, 4}, 82), yellow) + button});
}

Art swatch(const Art& art)
{
    return fill(circle({}, 62), white.withAlpha(0.7)) + art.fitted(110, 110).centred();
}

Clip subPanel(const std::vector<Art>& items, int category)
{
    Clip clip;
    clip.add(touchArea(box({0, 0, 240, 940}))).deaf();
    // Items are named from 1 and stand 156 apart. The sixth is centred at 80 + 5 * 156 = 860, so
    // its swatch of radius 62 ends at 922, inside the touch area's 940.
    for (std::size_t i = 0; i < items.size(); ++i)
        clip.add("o" + std::to_string(category) + "_" + std::to_string(i + 1), Clip::holding(swatch(items[i])))
            .at(120, 80 + 156.0 * double(i));
    return clip;
}

Clip screen()
{
    const auto groups = toppings();
    const auto bits = sprinkleBits();
    Clip root;
    root.add("bg", Clip::ofFrames({screenClip(scenery::kitchen(0)), screenClip(scenery::kitchen(1)),
                                   screenClip(scenery::kitchen(2))}))
        .hidden();
    root.add("mainObj", pizza());

    // The panel is drawn to the left of its own origin, so placing the container places its right
    // edge.
    Clip container;
    container.add(widgets::slab(260, 1000, wood, 40).at(-130, 0) + fill(box({-246, -484, 232, 968}, 30), cream));
    // The sprinkles are small and pale: each shows on a little round of sauce, or of dough where it is red itself.
    std::vector<Art> third;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // These indices follow the order of sprinkleBits().
        const bool red = i == 2 || i == 4;
        const Art round = fill(circle({}, 64), Color::rgb(0xE8B570)) +
                          fill(circle({}, 54), red ? Color::rgb(0xFBEBC4) : Color::rgb(0xD9443A));
        third.push_back(round + scatter(bits[i], 0));
    }
    std::vector<Art> doughs, spreads;
    for (int base = 1; base <= bases; ++base)
        doughs.push_back(pizzaBase(base));
    for (int look = 0; look < sauces; ++look)
        spreads.push_back(sauce(1, look));
    // The order defines the categories: 1 and 2 are toppings, 3 sprinkles, 4 sauces and 5 doughs.
    // The button faces below keep the same order, so a button and its panel share a number.
    const std::array<std::vector<Art>, 5> panels{groups[0], groups[1], third, spreads, doughs};
    // All five panels lie on the same spot and start hidden, so that they can be shown one at a
    // time.
    for (int category = 1; category <= 5; ++category)
        container.add("o" + std::to_string(category), subPanel(panels[std::size_t(category - 1)], category))
            .at(-250, -470)
            .hidden();
    root.add("shpContainer", container).hidden();

    Clip palette;
    palette.add(widgets::slab(200, 1080, red, 50).at(-100, 0) +
                fill(box({-186, -524, 172, 1040}, 36), Color::rgb(0xFFE3DE)));
    const std::array<Art, 5> faces{pepperoni(), pineapple(), scatter(bits[0], 1), sauce(1, 0), pizzaBase(1)};
    // Buttons are 216 apart, centred on the palette: the first is at -432, the third at 0 and the
    // fifth at 432.
    for (int category = 1; category <= 5; ++category)
        palette.add("o" + std::to_string(category), categoryButton(faces[std::size_t(category - 1)], nth(category + 1)))
            .at(-100, -432 + 216.0 * (category - 1))
            .height(150);
    root.add("objContainer", palette).hidden();

    // This makes 3 * 6 * 6 = 108 pieces, named by group, item and copy, as in "o2_4_1" for the
    // first broccoli. Stopping each at frame 1 keeps the toppings with several looks from running
    // through them.
    for (int group = 1; group <= 3; ++group)
        for (int item = 1; item <= toppingsInGroup; ++item) {
            // Items 3 and 5 of the sprinkles get a single fixed scatter; the other four get a clip
            // of four patterns.
            const bool looks = group == 3 && (item == 1 || item == 2 || item == 4 || item == 6);
            const Art& bit = bits[std::size_t(item - 1)];
            const Piece piece = group == 3
                                    ? (looks ? Piece(lookedTopping(shadowed(bit))) : Piece(shadowed(scatter(bit, 2))))
                                    : Piece(shadowed(groups[std::size_t(group - 1)][std::size_t(item - 1)]));
            for (int copy = 1; copy <= copies; ++copy)
                root.add("o" + std::to_string(group) + "_" + std::to_string(item) + "_" + std::to_string(copy), piece)
                    .at(waitingPlace)
                    .stopped(1);
        }
    root.add("tapHand", widgets::tappingHand()).hidden().deaf();
    root.add("dragHand", Clip::holding(widgets::hand())).hidden().deaf();
    root.add("savebtn", cameraButton(0, 1));
    widgets::addPhotoParts(root);
    return root;
}

// The clip and its music share one folder prefix. The music is added before the finished clip is
// handed to the studio.
void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Decoration Games/";
    Clip clip = screen();
    addMusic(studio, clip, folder + "Music/bgPizza.mp3",
             tune(pizzaTune, {.lead = Instrument::Accordion, .style = Style::Folk, .loop = true}));
    studio.clip(folder + "SWF/PizzaDecoration", clip);
}

const Recipe recipe{"PizzaDecoration", cook};
// Topping 0 sits in the middle, and 1 to 6 ring it at a radius of 170, 60 degrees apart. Even ones
// are pepperoni and odd ones mushroom, with the basil laid over them last.
const Cover cover{"Decoration_games", "PizzaDecoration", [] {
                      Art art = pizzaBase(1) + sauce(1, 0);
                      for (int i = 0; i < 7; ++i)
                          art +=
                              (i % 2 ? mushroomSlice() : pepperoni()).scaled(1.3).at(polar({}, i ? 170 : 0, i * 60.0));
                      return art + basil().scaled(1.4).at(90, 80);
                  }};

} // namespace
} // namespace studio::decoration
