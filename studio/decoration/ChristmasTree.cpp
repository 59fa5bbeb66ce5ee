// A row of fir trees in a snowy room, and the star, baubles, sweets, lights and presents that dress them.

#include "studio/decoration/Decoration.h"
#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Photo.h"

namespace studio::decoration {
namespace {

using namespace palette;

const std::string folder = "SWFandMusic/Decoration Games/";

/// The dressing screen is the second frame of the clip.
constexpr int dressingFrame = 2;

constexpr const char* deckTheHalls = R"(M:4/4
L:1/8
Q:1/4=120
K:C
"C"G3 F E2 D2 | "F"C2 D2 "C"E2 C2 | "G"D E F D "C"E3 D | "G"C2 B,2 "C"C4 |
"C"G3 F E2 D2 | "F"C2 D2 "C"E2 C2 | "G"D E F D "C"E3 D | "G"C2 B,2 "C"C4 |
"G"D3 E F2 D2 | "C"E3 F G2 D2 | "Am"E F G2 A B c2 | "D"B2 A2 "G"G4 |
"C"G3 F E2 D2 | "F"C2 D2 "C"E2 C2 | "F"A A A A "C"G3 F | "G"E2 D2 "C"C4 |)";

constexpr Color gold = Color::rgb(0xF5B82E);
constexpr Color silver = Color::rgb(0xC8D3E6);

/// One layer of branches: a rounded triangle from its tip down to its base.
struct Tier {
    double tip;
    double base;
    double halfWidth;

    double height() const { return base - tip; }
    /// How wide the branches are at that height.
    double halfWidthAt(double y) const { return halfWidth * (y - tip) / height(); }
};

/// From the top down; the trunk stands on y = -150, and the pot on 0.
/// The clip of a tree has its origin in the middle of its height, this far above the pot's foot.
constexpr double middleOfTree = 460;
constexpr std::array<Tier, 4> tiers{{{-900, -620, 170}, {-760, -460, 250}, {-600, -300, 320}, {-440, -150, 390}}};

struct Look {
    Color needles;
    Color pot;
    bool snowy = false;
};

const std::array<Look, 6> looks{{{Color::rgb(0x3FAE6A), red},
                                 {Color::rgb(0x46A77E), blue, true},
                                 {Color::rgb(0x5AA9C9), purple},
                                 {Color::rgb(0xF28DB5), teal},
                                 {Color::rgb(0x8FCB5A), orange, true},
                                 {Color::rgb(0x9C8BE8), yellow}}};

Path tierShape(const Tier& tier)
{
    const double w = tier.halfWidth, y = tier.base;
    return polygon({{0, tier.tip}, {w, y - 20}, {w * 0.55, y + 6}, {0, y - 8}, {-w * 0.55, y + 6}, {-w, y - 20}}, 26);
}

Art fir(const Look& look)
{
    Art art = fill(ellipse({0, 6}, 230, 34), ink.withAlpha(0.16));
    art += fill(box({-36, -200, 72, 90}, 10), brown);
    art += fill(polygon({{-150, -130}, {150, -130}, {120, 0}, {-120, 0}}, 18), look.pot) +
           fill(box({-166, -150, 332, 44}, 16), shade(look.pot, 0.12)) +
           fill(box({-166, -150, 332, 22}, 11), tint(look.pot, 0.2));
    for (auto tier = tiers.rbegin(); tier != tiers.rend(); ++tier) {
        art += fill(tierShape(*tier), shade(look.needles, 0.22)).at(0, 14);
        art += fill(tierShape(*tier), look.needles);
        // A lighter side, where the light falls.
        art += fill(intersect(tierShape(*tier), box({-tier->halfWidth, tier->tip, tier->halfWidth, tier->height()})),
                    tint(look.needles, 0.18));
        if (look.snowy) {
            const double y = tier->tip + 0.4 * tier->height();
            art += fill(blob({{0, tier->tip + 6},
                              {tier->halfWidthAt(y), y},
                              {0.3 * tier->halfWidthAt(y), y + 22},
                              {-0.4 * tier->halfWidthAt(y), y - 4},
                              {-tier->halfWidthAt(y), y + 10}}),
                        white);
        }
    }
    return art;
}

/// Where the branches can hold a thing: a stack of bands down each layer, each as wide as the branches are half-way
/// down it, so that a thing hung near the tip of a branch holds as well as one in the middle.
Clip leafZones(Clip clip)
{
    constexpr int bands = 4;
    int zone = 0;
    for (const Tier& tier : tiers) {
        const double top = tier.tip + 0.1 * tier.height(), bottom = tier.base - 10;
        const double band = (bottom - top) / bands;
        for (int i = 0; i < bands; ++i) {
            const double y = top + i * band;
            const double half = tier.halfWidthAt(y + band / 2);
            clip.add("leaves" + std::to_string(++zone), touchArea(box({-half, y, 2 * half, band})))
                .at(0, middleOfTree)
                .deaf();
        }
    }
    return clip;
}

/// Along the front of each layer.
std::vector<Point> bulbSpots()
{
    std::vector<Point> spots;
    for (const Tier& tier : tiers) {
        const double y = tier.tip + 0.72 * tier.height();
        const double half = 0.86 * tier.halfWidthAt(y);
        for (int bulb = 0; bulb <= 6; ++bulb) {
            const double t = bulb / 6.0;
            spots.push_back({-half + 2 * half * t, y + 46 * t * (1 - t) * 4 - 20});
        }
    }
    return spots;
}

Art wire()
{
    Art art;
    for (const Tier& tier : tiers) {
        const double y = tier.tip + 0.72 * tier.height();
        const double half = 0.86 * tier.halfWidthAt(y);
        art += stroke(Path().moveTo({-half, y - 20}).quadTo({0, y + 72}, {half, y - 20}), shade(green, 0.5), 5);
    }
    return art;
}

Art bulb(Color color, bool lit)
{
    Art art;
    if (lit)
        art += glowAround({0, 4}, 40, color, 0.55);
    return art + fill(box({-7, -18, 14, 12}, 3), silver) +
           fill(ellipse({0, 6}, 13, 17), lit ? tint(color, 0.15) : shade(color, 0.35)) +
           fill(ellipse({-4, 0}, 4, 6), white.withAlpha(lit ? 0.8 : 0.3));
}

const std::array<std::vector<Color>, 5> lightPatterns{{
    {red, yellow, blue, green},
    {Color::rgb(0xFFD56B)},
    {blue, white},
    {red, green},
    {pink, purple, teal},
}};

/// Half the bulbs glow, then the other half.
Clip twinklingLights(const std::vector<Color>& colors)
{
    const std::vector<Point> spots = bulbSpots();
    Clip clip(12);
    for (int half = 0; half < 2; ++half) {
        Art lit, dim;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const Color color = colors[i % colors.size()];
            (int(i % 2) == half ? lit : dim) += bulb(color, true).at(spots[i]);
        }
        clip.add(dim + lit).during(1 + half * 6, 6 + half * 6);
    }
    return clip;
}

Art unlitLights()
{
    Art art;
    for (const Point spot : bulbSpots())
        art += bulb(Color::rgb(0xB9B3C9), false).at(spot);
    return art;
}

/// Frames 1 to 5 are the patterns, and frame 6 is off.
Clip lights()
{
    std::vector<Piece> frames;
    for (const auto& colors : lightPatterns) {
        Clip frame;
        frame.add(wire());
        frame.add(twinklingLights(colors));
        frames.push_back(frame);
    }
    const Art off = wire() + unlitLights();
    frames.push_back(off);
    frames.push_back(off);
    return Clip::ofFrames(frames);
}

/// Frame 1 is its look in the row, frame 2 the tree being dressed.
Clip tree(const Look& look)
{
    const Art art = fir(look);
    Clip clip(2);
    clip.add(art).at(0, middleOfTree);
    clip = leafZones(clip);
    clip.add("stararea", touchArea(circle({}, 70))).at(0, tiers[0].tip + 10 + middleOfTree).deaf();
    clip.add("lights", lights()).at(0, middleOfTree).stopped(6).hidden();
    clip.stopAt(1);
    return clip;
}

// The things that dress it. Each has a soft shadow, and a spot in its middle that must lie on the branches.

Art shadowed(const Art& art)
{
    return silhouette(art, ink.withAlpha(0.2)).at(8, 12) + art;
}

Clip ornament(const Art& art, double spot = 36)
{
    const Art thing = shadowed(art.centred());
    Clip clip(2);
    // A thin thing, like the candy cane, is taken by a press anywhere within its outline's box.
    clip.add(touchArea(box(thing.bounds())));
    clip.add(thing);
    clip.add("hittingarea", touchArea(circle({}, spot))).deaf();
    clip.stopAt(1);
    return clip;
}

Art starShape(Color color)
{
    return fill(star({}, 110, 50, 5, 10), shade(color, 0.15)) + fill(star({0, -6}, 104, 46, 5, 10), color) +
           fill(star({-16, -24}, 34, 16, 5, 4), white.withAlpha(0.55));
}

Art bauble(Color color, int pattern)
{
    Art art = stroke(circle({0, -74}, 12), gold, 5) + fill(box({-20, -70, 40, 22}, 5), gold);
    const Path ball = circle({}, 56);
    art += fill(ball, radialGradient({-18, -20}, 80, tint(color, 0.35), shade(color, 0.15)));
    if (pattern == 1)
        art += fill(intersect(ball, box({-60, -12, 120, 22})), white.withAlpha(0.8));
    else if (pattern == 2)
        art += fill(intersect(ball, unite(unite(circle({-26, 10}, 9), circle({18, -22}, 9)), circle({22, 28}, 9))),
                    white.withAlpha(0.85));
    else if (pattern == 3)
        art += fill(star({0, 6}, 26, 12, 5, 3), yellow);
    return art + fill(ellipse({-20, -24}, 14, 9), white.withAlpha(0.7));
}

Art candyCane()
{
    const Path cane = thicken(svg("M20 110 V-30 Q20 -90 -20 -90 Q-60 -90 -60 -50"), 30);
    Path stripes;
    for (int band = -5; band < 6; ++band)
        stripes.append(
            polygon({{-80, band * 40.0}, {80, band * 40.0 - 60}, {80, band * 40.0 - 40}, {-80, band * 40.0 + 20}}));
    return fill(cane, white) + fill(intersect(cane, stripes), red);
}

Art present(Color paper, Color ribbon)
{
    return fill(box({-70, -40, 140, 110}, 10), paper) + fill(box({-80, -66, 160, 36}, 10), shade(paper, 0.08)) +
           fill(box({-14, -66, 28, 136}), ribbon) +
           fill(box({-80, -4, 160, 20}), ribbon).clippedTo(box({-70, -40, 140, 110})) +
           fill(ellipse({-28, -80}, 30, 18), ribbon) + fill(ellipse({28, -80}, 30, 18), ribbon) +
           fill(circle({0, -74}, 14), shade(ribbon, 0.15));
}

struct Stacks {
    std::vector<Art> looks;
    int copies;
};

const std::array<Color, 6> baubleColors{red, blue, gold, purple, green, pink};

std::vector<Art> stars()
{
    return {starShape(gold), starShape(silver), starShape(red)};
}

std::vector<Art> baubles()
{
    std::vector<Art> all;
    for (int i = 0; i < 6; ++i)
        all.push_back(bauble(baubleColors[std::size_t(i)], i % 4));
    return all;
}

std::vector<Art> sweets()
{
    return {candyCane(),
            picture("candy", 150),
            picture("bell", 150),
            picture("snowflake", 150),
            picture("lollipop", 150),
            picture("cookie", 150)};
}

std::vector<Art> presents()
{
    return {present(red, yellow),  present(blue, white),  present(green, red),
            present(purple, pink), present(yellow, teal), picture("wrapped-gift", 160)};
}

// The light buttons stand only 0.07 of the screen high, so each is a long strip of its bulbs on a wire: its
// width gives a small finger more to find and shows the pattern large enough to tell apart.
constexpr double stripWidth = 430, stripHeight = 110;

Art lightStrip(const Art& bulbs, Color color)
{
    const auto pill = [](double inset, double dy) {
        return box(
            {-stripWidth / 2 + inset, -stripHeight / 2 + inset + dy, stripWidth - 2 * inset, stripHeight - 2 * inset},
            stripHeight / 2 - inset);
    };
    const Path wire = thicken(svg("M-180 -4 Q-135 22 -90 -4 Q-45 22 0 -4 Q45 22 90 -4 Q135 22 180 -4"), 5);
    // The glow of the bulbs keeps inside the strip, so that the strip alone sets the height that the game fits.
    return fill(pill(0, 8), shade(color)) + fill(pill(0, 0), white) + fill(pill(9, 0), color) +
           (fill(wire, Color::rgb(0x2F8F5B)) + bulbs).clippedTo(pill(9, 0));
}

Art lightButton(int pattern)
{
    const double spots[] = {-140, -70, 0, 70, 140};
    Art bulbs;
    if (pattern == 6) {
        for (const double x : spots)
            bulbs += bulb(Color::rgb(0xB9B3C9), false).scaled(1.7).at(x, 4);
        return lightStrip(bulbs + stroke(svg("M-40 -38 L40 38"), red, 12), Color::rgb(0x4A4560));
    }
    const std::vector<Color>& colors = lightPatterns[std::size_t(pattern - 1)];
    for (std::size_t i = 0; i < std::size(spots); ++i)
        bulbs += bulb(colors[i % colors.size()], true).scaled(1.7).at(spots[i], 4);
    return lightStrip(bulbs, shade(blue, 0.5));
}

/// The light in use wears a ring and a tick.
Art lightInUse(int pattern)
{
    const Rect ring{-stripWidth / 2 - 14, -stripHeight / 2 - 14, stripWidth + 28, stripHeight + 36};
    return fill(box(ring, ring.height / 2), yellow) + lightButton(pattern) +
           widgets::button(widgets::Glyph::Tick).height(56).at(stripWidth / 2 - 10, -stripHeight / 2);
}

void addCopies(Clip& screen, int category, const std::vector<Art>& looks, int copies, double spot = 36)
{
    for (std::size_t stack = 0; stack < looks.size(); ++stack) {
        const std::string stem = "shape" + std::to_string(category) + "_" + std::to_string(stack + 1) + "_";
        for (int copy = 1; copy <= copies; ++copy)
            screen.add(stem + std::to_string(copy), ornament(looks[stack], spot)).onFrame(dressingFrame).hidden();
        screen.add(stem + "tint", emptySign(looks[stack])).onFrame(dressingFrame).hidden();
    }
}

void addLights(Clip& screen)
{
    for (int pattern = 1; pattern <= 6; ++pattern) {
        const std::string stem = "shape4_" + std::to_string(pattern) + "_";
        const Art pressed = lightButton(pattern).scaled(0.92).tinted(ink, 0.1);
        screen.add(stem + "1", Clip::ofFrames({lightButton(pattern), pressed})).onFrame(dressingFrame).hidden();
        screen.add(stem + "tint", lightInUse(pattern)).onFrame(dressingFrame).hidden();
    }
}

Clip categoryButton(const Art& face, Color color)
{
    const Art button = widgets::roundButton(face.fitted(90, 90).centred(), color);
    const Art open = fill(circle({}, 84), yellow) + glowAround({}, 100, yellow, 0.4) + button;
    return Clip::ofFrames({button, open});
}

/// A garland that hangs down the right edge; the buttons are strung on its left side. The code places the
/// item panel by the bar's width, so the garland keeps within a narrow band that leaves the tree room at 4:3.
Clip categoryBar()
{
    constexpr double halfWidth = 135, rope = -105;
    Clip clip;
    const Path line = thicken(svg("M-105 -540 Q-117 -270 -105 0 Q-93 270 -105 540"), 36);
    clip.add(fill(line, Color::rgb(0x2F8F5B)));
    Art needles;
    for (int i = 0; i < 24; ++i) {
        const double y = -530 + i * 46.0;
        needles += fill(ellipse({rope + (i % 2 ? 10.0 : -10.0), y}, 24, 12), Color::rgb(0x3FAE6A));
    }
    clip.add(needles);
    for (int i = 0; i < 6; ++i)
        clip.add(bauble(baubleColors[std::size_t(i)], 0).scaled(0.3).at(rope, -450 + i * 180.0));
    clip.add(touchArea(box({-halfWidth, -540, 2 * halfWidth, 1080}))).deaf();
    return clip;
}

/// A board that the code stretches to the screen's height, drawn squashed so that it ends up round.
Art itemPanel()
{
    constexpr double squash = 400.0 / 1080;
    Art board = widgets::slab(420, 1080, wood, 60) + fill(box({-182, -512, 364, 1000}, 44), Color::rgb(0xFFF4E2));
    for (int i = 0; i < 9; ++i)
        board += fill(ellipse({-180 + 45.0 * i, -528}, 34, 18), i % 2 ? Color::rgb(0x3FAE6A) : Color::rgb(0x2F8F5B));
    for (int i = 0; i < 4; ++i)
        board += fill(circle({-135 + 90.0 * i, -506}, 11), baubleColors[std::size_t(i)]);
    return board.scaled(1, squash);
}

Clip treeRow()
{
    Clip row;
    for (std::size_t i = 0; i < looks.size(); ++i)
        row.add("tree" + std::to_string(i + 1), tree(looks[i]))
            .at(250 + 400.0 * double(i), 1010 - 0.64 * middleOfTree)
            .scaled(0.64)
            .stopped(1);
    row.add(touchArea(box({0, 0, 100 + 400.0 * double(looks.size()), 1080}))).deaf();
    return row;
}

Clip screen()
{
    Clip root(dressingFrame);
    root.add("bgsel", screenClip(scenery::winterRoom(1))).onFrame(1);
    root.add("treecontainer", treeRow()).onFrame(1);
    root.add("dragHand", widgets::draggingHand({260, 0}, {-260, 0})).onFrame(1).deaf();

    const auto dressing = [&root](const std::string& name, const Piece& piece) -> Placement& {
        return root.add(name, piece).onFrame(dressingFrame);
    };
    dressing("bg", Clip::ofFrames({screenClip(scenery::winterRoom(0)), screenClip(scenery::winterRoom(2))}));
    for (std::size_t i = 0; i < looks.size(); ++i)
        dressing("tree" + std::to_string(i + 1), tree(looks[i])).hidden();
    dressing("shpContainer", itemPanel());
    dressing("objContainer", categoryBar());
    const std::array<Art, 5> faces{starShape(gold), bauble(red, 1), candyCane(), bulb(yellow, true).scaled(3),
                                   present(purple, yellow)};
    const std::array<Color, 5> colors{purple, teal, red, shade(blue, 0.3), orange};
    for (std::size_t c = 0; c < faces.size(); ++c)
        dressing("shape" + std::to_string(c + 1), categoryButton(faces[c], colors[c]));
    addCopies(root, 1, stars(), 3, 40);
    addCopies(root, 2, baubles(), 5);
    addCopies(root, 3, sweets(), 4);
    addLights(root);
    addCopies(root, 5, presents(), 4);
    dressing("directionHand", Clip::holding(widgets::hand())).hidden().deaf();
    dressing("tapArrow", widgets::tappingHand()).hidden().deaf();
    dressing("savebtn", cameraButton(0, 1));
    widgets::addPhotoParts(root);
    root.stopAt(1).stopAt(dressingFrame);
    return root;
}

void cook(Studio& studio)
{
    Clip clip = screen();
    addMusic(studio, clip, folder + "Music/xmas game (used).mp3",
             tune(deckTheHalls, {.lead = Instrument::Glockenspiel, .style = Style::Bouncy, .loop = true}));
    studio.clip(folder + "SWF/ChristmasTreeDecoration", clip);
    studio.sound(folder + "Music/selectyourxmastree Quorin.mp3", voice("Choose a Christmas tree!"));
}

const Recipe recipe{"ChristmasTreeDecoration", cook};
const Cover cover{"Decoration_games", "ChristmasTreeDecoration", [] {
                      Art art = fir(looks[0]);
                      for (std::size_t i = 0; const Point spot : bulbSpots())
                          if (++i % 2)
                              art += bauble(baubleColors[i % 6], int(i % 4)).scaled(0.5).at(spot + Point{0, 40});
                      return art + starShape(gold).scaled(0.8).at(0, tiers[0].tip);
                  }};

} // namespace
} // namespace studio::decoration
