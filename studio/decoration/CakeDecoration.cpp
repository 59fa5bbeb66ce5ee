// Four cakes in a bakery, with sponges, icings and trims to choose, and candles, fruit and sprinkles to set on top.

#include "studio/decoration/Decoration.h"
#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Photo.h"

namespace studio::decoration {
namespace {

using namespace palette;

constexpr int cakes = 4;
constexpr int looks = 5;
/// The dressing screen is the third frame of the clip.
constexpr int dressingFrame = 3;
/// Where the copies wait until they come up: off the cake and off the drop zone.
constexpr Point waitingPlace{6000, 6000};

constexpr const char* bakeryTune = R"(M:3/4
L:1/8
Q:1/4=132
K:D
"D"F2 A2 d2 | "A"c2 e2 A2 | "G"B2 d2 g2 | "D"f4 d2 |
"G"B2 c2 d2 | "D"A2 F2 D2 | "E"E2 G2 B2 | "A"A4 z2 |
"D"F2 A2 d2 | "A"c2 e2 a2 | "G"g2 f2 e2 | "D"d4 B2 |
"G"B2 d2 g2 | "D"f2 d2 A2 | "A"c2 e2 c2 | "D"d4 z2 |)";

/// The tiers of a cake from the bottom up, as half-widths and heights; the cake stands on y = 0.
struct Shape {
    std::vector<std::pair<double, double>> tiers;
};

const std::array<Shape, cakes> shapes{{
    {{{230, 170}, {160, 150}}},
    {{{210, 260}}},
    {{{250, 140}, {190, 120}, {120, 110}}},
    {{{190, 200}, {120, 130}}},
}};

/// The whole cake is drawn about this point, the middle of its height.
constexpr double middleOfCake = 230;

Path tierShape(double halfWidth, double bottom, double height)
{
    return unite(box({-halfWidth, bottom - height, 2 * halfWidth, height}),
                 unite(ellipse({0, bottom}, halfWidth, 0.16 * halfWidth),
                       ellipse({0, bottom - height}, halfWidth, 0.16 * halfWidth)));
}

template <class Draw>
Art eachTier(const Shape& shape, Draw draw)
{
    Art art;
    double bottom = 0;
    for (const auto& [halfWidth, height] : shape.tiers) {
        art += draw(halfWidth, bottom, height);
        bottom -= height;
    }
    return art;
}

constexpr std::array<Color, looks> sponges{Color::rgb(0xF6CF8E), Color::rgb(0x8A5A44), Color::rgb(0xF7A8C4),
                                           Color::rgb(0xB9E3A8), Color::rgb(0xC6B3F5)};
constexpr std::array<Color, looks> icings{white, pink, Color::rgb(0x7A4A35), tint(blue, 0.4), yellow};

Art sponge(const Shape& shape, Color color)
{
    return eachTier(shape, [&](double w, double bottom, double height) {
        return fill(tierShape(w, bottom, height), shade(color, 0.08)) +
               fill(ellipse({0, bottom - height}, w, 0.16 * w), tint(color, 0.3));
    });
}

Art icing(const Shape& shape, Color color)
{
    return eachTier(shape, [&](double w, double bottom, double height) {
        const double top = bottom - height;
        Path drips = ellipse({0, top}, w, 0.16 * w);
        for (int drip = 0; drip < 7; ++drip) {
            const double x = -w + (drip + 0.5) * 2 * w / 7;
            drips = unite(drips, box({x - 16, top, 32, 30 + (drip % 3) * 22.0}, 16));
        }
        return fill(drips, color);
    });
}

Art trimMark(Point spot, int look, int i)
{
    switch (look) {
    case 0:
        return fill(circle(spot, 12), white);
    case 1:
        return fill(heart(spot, 30), red);
    case 2:
        return fill(star(spot, 16, 8, 5, 2), yellow);
    case 3:
        return fill(circle(spot, 10), nth(i));
    default:
        return fill(ellipse(spot, 16, 9), teal);
    }
}

Art trim(const Shape& shape, int look)
{
    return eachTier(shape, [&](double w, double bottom, double) {
        Art art;
        for (int i = 0; i < int(w / 30); ++i) {
            const Point spot{-w + 20 + i * 60.0 * w / (w + 10), bottom - 12};
            if (spot.x > w - 15)
                break;
            art += trimMark(spot, look, i);
        }
        return art;
    });
}

/// Frames 1 to 5 are the looks, and 6 and 7 show nothing.
Clip layer(const Shape& shape, Art (*draw)(const Shape&, int))
{
    std::vector<Piece> frames;
    for (int look = 0; look < looks; ++look)
        frames.push_back(draw(shape, look));
    frames.push_back(Art{});
    frames.push_back(Art{});
    return Clip::ofFrames(frames);
}

Art spongeLook(const Shape& shape, int look)
{
    return sponge(shape, sponges[std::size_t(look)]);
}
Art icingLook(const Shape& shape, int look)
{
    return icing(shape, icings[std::size_t(look)]);
}

Clip cake(const Shape& shape)
{
    Clip clip(2);
    const double top = [&] {
        double y = 0;
        for (const auto& tier : shape.tiers)
            y -= tier.second;
        return y;
    }();
    clip.add(widgets::groundShadow(600).at(0, 20 + middleOfCake));
    clip.add(fill(ellipse({0, 10}, shape.tiers[0].first + 70, 40), white) +
             fill(ellipse({0, 6}, shape.tiers[0].first + 56, 30), Color::rgb(0xE8E6F2)))
        .at(0, middleOfCake);
    clip.add(sponge(shape, Color::rgb(0xF3E3C8))).at(0, middleOfCake);
    // In the row, each cake shows how it might be dressed.
    const int look = int(shape.tiers.size() + std::size_t(shape.tiers[0].first)) % looks;
    clip.add(sponge(shape, sponges[std::size_t(look)]) + icing(shape, icings[std::size_t((look + 2) % looks)]) +
             trim(shape, look))
        .at(0, middleOfCake)
        .onFrame(1);
    clip.add("shape1Copy", layer(shape, spongeLook)).at(0, middleOfCake).stopped(6).hidden();
    clip.add("shape2Copy", layer(shape, icingLook)).at(0, middleOfCake).stopped(6).hidden();
    clip.add("shape3Copy", layer(shape, trim)).at(0, middleOfCake).stopped(6).hidden();
    clip.add("leaves1", touchArea(box({-200, top, 400, -top}))).at(0, middleOfCake).deaf();
    clip.add("splLeaves", touchArea(box({0, 0, 100, 100}))).deaf();
    clip.stopAt(1);
    return clip;
}

// What the panel holds.

Art swatch(const Art& art)
{
    return fill(circle({}, 90), white.withAlpha(0.7)) + art.fitted(150, 150).centred();
}

Art shadowed(const Art& art)
{
    return silhouette(art, ink.withAlpha(0.18)).at(5, 8) + art;
}

/// Where on a sticker the spot lies that must meet the cake for it to stay.
enum class Spot { Middle, Foot };

/// With `room`, the sticker stands in a square of that side, which keeps it clear of its neighbours in the panel and
/// lets a finger take it anywhere within the square. A thing that stands on the cake, as a candle does, has its spot
/// at its foot, so that it stays where it is stood on the top.
Clip sticker(const Art& art, double room = 0, Spot spot = Spot::Middle, double filled = 0.7)
{
    Clip clip;
    if (room > 0)
        clip.add(touchArea(box({-room / 2, -room / 2, room, room})));
    const Art shown = shadowed(room > 0 ? art.fitted(filled * room, filled * room).centred() : art.centred());
    clip.add(shown);
    const Point at = spot == Spot::Foot ? Point{0, shown.bounds().bottom() - 24} : Point{};
    clip.add("hittingarea", touchArea(circle(at, 24))).deaf();
    return clip;
}

Art chosenMark(const Art& item)
{
    return fill(circle({}, 104), yellow) + item + widgets::button(widgets::Glyph::Tick).height(70).at(66, -66);
}

Art candle(Color color)
{
    return fill(box({-16, -60, 32, 120}, 8), color) + fill(box({-16, -30, 32, 14}), white.withAlpha(0.6)) +
           fill(box({-16, 10, 32, 14}), white.withAlpha(0.6)) + stroke(svg("M0 -60 V-74"), ink, 4) +
           fill(svg("M0 -112 Q16 -90 0 -76 Q-16 -90 0 -112z"), orange) +
           fill(svg("M0 -100 Q7 -90 0 -82 Q-7 -90 0 -100z"), yellow);
}

std::vector<Art> candles()
{
    return {candle(red), candle(blue), candle(green), picture("lollipop"), picture("candy"), picture("doughnut")};
}

std::vector<Art> fruit()
{
    return {picture("strawberry"), picture("cherries"),   picture("banana"),
            picture("grapes"),     picture("kiwi-fruit"), picture("blueberries")};
}

std::vector<Art> sprinkles()
{
    return {fill(heart({}, 80), pink),
            fill(star({}, 46, 22, 5, 5), yellow),
            rosette(fill(circle({0, -22}, 16), white), 5) + fill(circle({}, 12), orange),
            fill(circle({}, 34), purple),
            fill(box({-12, -40, 24, 80}, 12), teal).rotated(35),
            fill(polygon({{-36, -26}, {0, 0}, {-36, 26}}, 6), red) +
                fill(polygon({{36, -26}, {0, 0}, {36, 26}}, 6), red)};
}

// What the items of the layers show: the sponge, the icing on a dark sponge, on which the white one shows too, and
// the trim large, along the foot of a slice of that sponge.

Art icingSample(const Shape& shape, int look)
{
    return sponge(shape, sponges[1]) + icingLook(shape, look);
}

Art trimSample(const Shape&, int look)
{
    Art art = fill(box({-75, -60, 150, 90}, 12), shade(sponges[1], 0.08)) +
              fill(box({-75, -60, 150, 22}, 11), tint(sponges[1], 0.3));
    for (int i = 0; i < 3; ++i)
        art += trimMark({}, look, i).scaled(1.7).at(-48.0 + 48 * i, 14);
    return art;
}

void addLayerItems(Clip& root, int category, Art (*sample)(const Shape&, int))
{
    for (int item = 1; item <= 6; ++item) {
        const std::string stem = "shape" + std::to_string(category) + "_" + std::to_string(item) + "_";
        if (item == 6) {
            const Art eraser = widgets::button(widgets::Glyph::Broom, red);
            root.add(stem + "1", Clip::ofFrames({eraser, eraser.scaled(0.9).tinted(ink, 0.12)}))
                .at(waitingPlace)
                .onFrame(dressingFrame)
                .hidden();
            root.add(stem + "tint", chosenMark(eraser)).onFrame(dressingFrame).hidden();
            continue;
        }
        std::vector<Piece> perCake, marks;
        for (const Shape& shape : shapes) {
            const Art look = swatch(sample(shape, item - 1));
            perCake.push_back(look);
            marks.push_back(chosenMark(look));
        }
        root.add(stem + "1", Clip::ofFrames(perCake)).at(waitingPlace).onFrame(dressingFrame).hidden();
        root.add(stem + "tint", Clip::ofFrames(marks)).onFrame(dressingFrame).hidden();
    }
}

void addStickers(Clip& root, int category, const std::vector<Art>& items, int copies, double room = 0,
                 Spot spot = Spot::Middle, double filled = 0.7)
{
    for (std::size_t item = 0; item < items.size(); ++item) {
        const std::string stem = "shape" + std::to_string(category) + "_" + std::to_string(item + 1) + "_";
        for (int copy = 1; copy <= copies; ++copy)
            root.add(stem + std::to_string(copy), sticker(items[item], room, spot, filled))
                .at(waitingPlace)
                .onFrame(dressingFrame)
                .hidden();
        root.add(stem + "tint", emptySign(items[item])).onFrame(dressingFrame).hidden();
    }
}

Clip categoryButton(const Art& face, Color color)
{
    const Art button = widgets::roundButton(face.fitted(90, 90).centred(), color);
    return Clip::ofFrames({button, fill(circle({}, 84), yellow) + glowAround({}, 100, yellow, 0.4) + button});
}

Art itemPanel()
{
    constexpr double squash = 346.0 / 1080;
    return (widgets::slab(300, 1080, pink, 56) + fill(box({-128, -522, 256, 1030}, 42), Color::rgb(0xFFF1F6)))
        .scaled(1, squash);
}

Clip cakeRow()
{
    Clip row;
    // The cakes stand on a long counter, which scrolls with them.
    const double length = 120 + 600.0 * cakes;
    row.add(fill(box({0, 12, length, 52}, 24), shade(wood, 0.18)) + fill(box({0, 0, length, 52}, 24), wood) +
            fill(box({24, 8, length - 48, 10}, 5), tint(wood, 0.35)))
        .at(0, 1020);
    for (int i = 0; i < cakes; ++i)
        row.add("tree" + std::to_string(i + 1), cake(shapes[std::size_t(i)]))
            .at(360 + 600.0 * i, 1040 - middleOfCake * 1.05)
            .scaled(1.05)
            .stopped(1);
    row.add(touchArea(box({0, 0, 120 + 600.0 * cakes, 1080}))).deaf();
    return row;
}

Clip screen()
{
    Clip root(dressingFrame);
    root.add("bgsel", screenClip(scenery::bakery(1))).onFrame(1);
    root.add("treecontainer", cakeRow()).onFrame(1);
    root.add("dragHand", widgets::draggingHand({260, 0}, {-260, 0})).onFrame(1).deaf();

    const auto dressing = [&root](const std::string& name, const Piece& piece) -> Placement& {
        return root.add(name, piece).onFrame(dressingFrame);
    };
    dressing("bg", Clip::ofFrames({screenClip(scenery::bakery(0)), screenClip(scenery::bakery(2))}));
    for (int i = 0; i < cakes; ++i)
        dressing("tree" + std::to_string(i + 1), cake(shapes[std::size_t(i)])).hidden();
    dressing("shpContainer", itemPanel());
    // Narrow, because the camera and the item panel stand left of it by its width, and at 4:3 the cake is near.
    dressing("objContainer",
             widgets::slab(224, 1080, purple, 56) + fill(box({-92, -510, 184, 1010}, 40), Color::rgb(0xEDE6FF)));
    const std::array<Art, 6> faces{sponge(shapes[1], sponges[2]),
                                   sponge(shapes[1], cream) + icing(shapes[1], pink),
                                   sponge(shapes[1], cream) + trim(shapes[1], 1),
                                   candle(red),
                                   picture("strawberry"),
                                   sprinkles()[0] + sprinkles()[1].at(40, 30)};
    const std::array<Color, 6> colors{orange, blue, teal, purple, green, yellow};
    for (std::size_t c = 0; c < faces.size(); ++c)
        dressing("shape" + std::to_string(c + 1), categoryButton(faces[c], colors[c]));
    addLayerItems(root, 1, spongeLook);
    addLayerItems(root, 2, icingSample);
    addLayerItems(root, 3, trimSample);
    // Six to a panel as high as the screen, each candle and fruit keeps within its own band, which is a little lower
    // than the item, and the first and the last within the panel's rim.
    addStickers(root, 4, candles(), 4, 200, Spot::Foot, 0.64);
    addStickers(root, 5, fruit(), 4, 200, Spot::Foot, 0.64);
    // Two columns of sprinkles share the panel.
    addStickers(root, 6, sprinkles(), 5, 130);
    dressing("dustbin1", dustbin());
    dressing("savebtn", cameraButton());
    dressing("directionHand", Clip::holding(widgets::hand())).hidden().deaf();
    dressing("tapArrow", widgets::tappingHand()).hidden().deaf();
    widgets::addPhotoParts(root);
    root.stopAt(1).stopAt(dressingFrame);
    return root;
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Decoration Games/";
    Clip clip = screen();
    addMusic(studio, clip, folder + "Music/Cake decoration BG.mp3",
             tune(bakeryTune, {.lead = Instrument::MusicBox, .style = Style::Gentle, .loop = true}));
    studio.clip(folder + "SWF/CakeDecoration", clip);
}

const Recipe recipe{"CakeDecoration", cook};
const Cover cover{"Decoration_games", "CakeDecoration", [] {
                      const Shape& shape = shapes[0];
                      return sponge(shape, sponges[2]) + icing(shape, white) + trim(shape, 2) +
                             candle(blue).scaled(0.8).at(-50, -360) + candle(red).scaled(0.8).at(50, -360) +
                             picture("strawberry", 90).at(0, -330);
                  }};

} // namespace
} // namespace studio::decoration
