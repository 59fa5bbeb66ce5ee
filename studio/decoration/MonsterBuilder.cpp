// Eleven monster bodies of the family, bare-faced on a stage, with the eyes, mouths, spots, food, hats and clothes
// to make them.

#include "studio/decoration/Decoration.h"
#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Photo.h"

namespace studio::decoration {
namespace {

using namespace palette;

constexpr int bodies = 11;
/// A body's box is at least this many times as high as the body is wide, so that the body stays whole at the left
/// of a 4:3 screen.
constexpr double leastHeightForWidth = 1.07;

constexpr const char* monsterTune = R"(M:4/4
L:1/8
Q:1/4=116
K:G
"G"G2 B2 d2 B2 | "C"c2 e2 "G"d4 | "D"A2 c2 B2 A2 | "G"G2 B2 D4 |
"G"G2 B2 d2 g2 | "C"e2 c2 "G"d2 B2 | "D"A2 B2 c2 A2 | "G"G6 z2 |
"C"e2 e2 d2 c2 | "G"B2 B2 d4 | "D"c2 c2 B2 A2 | "G"B2 d2 G4 |
"C"e2 g2 "G"d2 B2 | "D"c2 A2 "G"B2 G2 | "D"A2 F2 D2 F2 | "G"G6 z2 |)";

cast::Member member(int body)
{
    return cast::nth(body - 1);
}

/// The nine hats, each in a colour that stands out on the blue of its button.
std::array<Art, 9> allHats()
{
    return {cast::partyHat(),      cast::chefHat(),       cast::strawHat(),        cast::cap(),         cast::crown(),
            cast::nightcap(green), cast::woollyHat(teal), cast::wizardHat(purple), cast::flowerWreath()};
}

Clip hats()
{
    std::vector<Piece> frames;
    for (const Art& hat : allHats())
        frames.push_back(hat);
    frames.push_back(Art{});
    frames.push_back(Art{});
    return Clip::ofFrames(frames);
}

Art hatFace(int variant)
{
    if (variant > 9)
        return cast::partyHat(Color::rgb(0xC5C3D6)).centred() + stroke(svg("M-60 -60 L60 60"), red, 16);
    return allHats()[std::size_t(variant - 1)].centred();
}

Art bareBody(int body)
{
    return cast::portrait(member(body), {.mouth = cast::Mouth::None, .eyes = cast::Eyes::None});
}

/// Frame 2 is the body being built; its zones cover its belly and face.
Clip body(int number)
{
    const cast::Anatomy parts = cast::anatomy(member(number), {.mouth = cast::Mouth::None, .eyes = cast::Eyes::None});
    // The clip's origin is the middle of its box, which the game stands a little above the middle of the screen at
    // a height of its own: so the feet of every body, however tall, come down onto the platform. A wide body's box
    // reaches higher than its head, which draws it smaller, so that its arms and horns stay on a 4:3 screen.
    const Art bare = bareBody(number);
    const Rect outline = bare.bounds();
    const double boxHeight = std::max(outline.height, leastHeightForWidth * outline.width);
    const double middleOfBody = boxHeight / 2 - outline.bottom();
    Clip clip(2);
    clip.add(touchArea(box({outline.x, outline.bottom() - boxHeight, outline.width, boxHeight})))
        .at(0, middleOfBody)
        .deaf();
    clip.add(widgets::groundShadow(360)).at(0, middleOfBody);
    clip.add(bare).at(0, middleOfBody);
    const Rect area = parts.body;
    int zone = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            clip.add("leaves" + std::to_string(++zone),
                     touchArea(box({area.x + column * area.width / 2, area.y + row * area.height / 3, area.width / 2,
                                    area.height / 3})))
                .at(0, middleOfBody)
                .deaf();
    clip.add("lights", hats()).at(parts.headTop + Point{0, middleOfBody + 20}).stopped(10).hidden();
    clip.stopAt(1);
    return clip;
}

// The parts. Each has a soft shadow and a spot in its middle that must lie on the body.

Art shadowed(const Art& art)
{
    return silhouette(art, ink.withAlpha(0.18)).at(5, 8) + art;
}

Clip part(const Art& art, double spot = 30)
{
    Clip clip(2);
    clip.add(shadowed(art.centred()));
    clip.add("hittingarea", touchArea(circle({}, spot))).deaf();
    clip.stopAt(1);
    return clip;
}

Art eyeball(double radius, Point look)
{
    return fill(circle({}, radius), white) + fill(circle(look * radius * 0.35, radius * 0.5), ink) +
           fill(circle(look * radius * 0.35 + Point{-radius * 0.18, -radius * 0.18}, radius * 0.15), white);
}

std::vector<Art> eyes()
{
    return {eyeball(44, {0.3, 0}).at(-50, 0) + eyeball(44, {0.3, 0}).at(50, 0), eyeball(70, {0, 0.3}),
            eyeball(30, {0, 0}).at(-70, 10) + eyeball(36, {0, 0}).at(0, -14) + eyeball(30, {0, 0}).at(70, 10)};
}

/// A box 1.6 times as wide as it is high, in which a part stands: it fills the part's half of its row in the panel,
/// so that a press anywhere in the row takes one of the two, and keeps a wide part, as the eyes or the sunglasses,
/// within its half.
struct Room {
    double height;
    double width() const { return 1.6 * height; }
    /// The part fills this much of the room's height, or of its width, which keeps it clear of the panel's rim.
    static constexpr double filledHeight = 0.85;
    static constexpr double filledWidth = 0.65;

    Art area() const { return touchArea(box({-width() / 2, -height / 2, width(), height})); }
    double fit(const Art& art) const
    {
        return std::min(filledWidth * width() / art.bounds().width, filledHeight * height / art.bounds().height);
    }
};

/// A mouth at rest on frame 1 that chews over the frames after it.
Clip mouth(cast::Member who, cast::Mouth rest, const Room& room)
{
    constexpr int frames = 10;
    Clip clip(frames);
    const Art open = shadowed(cast::mouthOf(who, rest).height(110).centred());
    const Art full = shadowed(cast::mouthOf(who, cast::Mouth::Full).height(90).centred());
    const double scale = room.fit(open);
    clip.add(room.area());
    clip.add(open.scaled(scale)).onFrame(1);
    for (int frame = 2; frame <= frames; ++frame)
        clip.add((frame % 4 < 2 ? full : open).scaled(scale)).onFrame(frame);
    clip.add("hittingarea", touchArea(circle({}, 30 * scale))).deaf();
    clip.stopAt(1);
    return clip;
}

Clip roomyPart(const Art& art, const Room& room, double spot = 36)
{
    const Art shown = shadowed(art.centred());
    const double scale = room.fit(shown);
    Clip clip(2);
    clip.add(room.area());
    clip.add(shown.scaled(scale));
    clip.add("hittingarea", touchArea(circle({}, spot * scale))).deaf();
    clip.stopAt(1);
    return clip;
}

std::vector<Clip> mouths(const Room& room)
{
    return {mouth(cast::Plum, cast::Mouth::Open, room), mouth(cast::Berry, cast::Mouth::Grin, room),
            mouth(cast::Cocoa, cast::Mouth::Lick, room)};
}

std::vector<Art> spots()
{
    return {fill(heart({}, 100), pink),
            fill(star({}, 56, 26, 5, 6), yellow),
            fill(circle({}, 46), purple),
            rosette(fill(circle({0, -28}, 20), white), 5) + fill(circle({}, 16), yellow),
            fill(polygon({{10, -60}, {-30, 6}, {0, 6}, {-14, 60}, {34, -12}, {4, -12}}, 4), orange),
            fill(circle({}, 40), teal) + fill(circle({}, 22), tint(teal, 0.6))};
}

std::vector<Art> foods()
{
    return {picture("red-apple"), picture("banana"), picture("cupcake"),
            picture("cookie"),    picture("carrot"), picture("strawberry")};
}

Art bowTie(Color color)
{
    return fill(polygon({{-80, -44}, {0, -8}, {80, -44}, {80, 44}, {0, 8}, {-80, 44}}, 12), color) +
           fill(box({-18, -22, 36, 44}, 10), shade(color, 0.15));
}

/// The first four grow large on the body.
std::vector<Art> clothes()
{
    return {picture("running-shoe"), picture("sunglasses"), bowTie(red),
            picture("necktie"),      picture("ribbon"),     bowTie(blue)};
}

void addStacks(Clip& screen, int category, const std::vector<Art>& looks, int copies, double spot = 30,
               std::optional<Room> room = {})
{
    for (std::size_t stack = 0; stack < looks.size(); ++stack) {
        const std::string stem = "shape" + std::to_string(category) + "_" + std::to_string(stack + 1) + "_";
        const Clip copy = room ? roomyPart(looks[stack], *room, spot) : part(looks[stack], spot);
        for (int number = 1; number <= copies; ++number)
            screen.add(stem + std::to_string(number), copy).hidden();
        screen.add(stem + "tint", emptySign(looks[stack])).hidden();
    }
}

void addFaces(Clip& screen)
{
    const std::vector<Art> open = eyes();
    const Room room{130};
    const std::vector<Clip> chewing = mouths(room);
    for (std::size_t i = 0; i < 3; ++i) {
        for (const auto& [stack, piece] :
             {std::pair{2 * i + 1, Piece(roomyPart(open[i], room))}, {2 * i + 2, Piece(chewing[i])}}) {
            const std::string stem = "shape1_" + std::to_string(stack) + "_";
            for (int copy = 1; copy <= 3; ++copy)
                screen.add(stem + std::to_string(copy), piece).hidden();
        }
        screen.add("shape1_" + std::to_string(2 * i + 1) + "_tint", emptySign(open[i])).hidden();
        screen.add("shape1_" + std::to_string(2 * i + 2) + "_tint", emptySign(chewing[i].still())).hidden();
    }
}

void addHats(Clip& screen)
{
    for (int variant = 1; variant <= 10; ++variant) {
        const std::string stem = "shape4_" + std::to_string(variant) + "_";
        const Art button = widgets::roundButton(hatFace(variant).fitted(92, 92).centred(), variant > 9 ? ink : blue);
        screen.add(stem + "1", Clip::ofFrames({button, button.scaled(0.92).tinted(ink, 0.1)})).hidden();
        screen
            .add(stem + "tint",
                 fill(circle({}, 82), yellow) + button + widgets::button(widgets::Glyph::Tick).height(56).at(48, -48))
            .hidden();
    }
}

Clip categoryButton(const Art& face, Color color)
{
    const Art button = widgets::roundButton(face.fitted(90, 90).centred(), color);
    return Clip::ofFrames({button, fill(circle({}, 84), yellow) + glowAround({}, 100, yellow, 0.4) + button});
}

/// A round wooden stand with a cream top: wood and cream are the colours of no monster of the family, so that
/// every body stands out on it.
Art pedestal()
{
    return fill(ellipse({0, -40}, 330, 40), shade(wood, 0.3)) + fill(box({-330, -200, 660, 160}), shade(wood, 0.1)) +
           fill(box({-330, -150, 660, 26}), shade(wood, 0.25)) + fill(ellipse({0, -200}, 330, 44), tint(wood, 0.5)) +
           fill(ellipse({0, -200}, 290, 32), cream) +
           repeated(fill(star({}, 22, 10, 5, 2), yellow), 5, {120, 0}).at(-240, -90);
}

/// The stage, washed paler, so that its velvet and its sky lie behind the monster and the parts, which are touched.
Clip place()
{
    Clip clip = screenClip(scenery::stage(1));
    clip.add(fill(box(wholeScreen), cream.withAlpha(0.5))).deaf();
    return clip;
}

// The code sets the bar and the panel side by side at the right edge by their widths; both are kept narrow so
// that at 4:3 they end short of the body's arm.

Art itemPanel()
{
    constexpr double squash = 410.0 / 1080;
    // A seam down the middle parts the two columns of stacks, so that the eyes and the mouth of a row read as two.
    return (widgets::slab(345, 1080, Color::rgb(0x7A5BD6), 56) +
            fill(box({-150, -510, 300, 1000}, 42), Color::rgb(0xF3EEFF)) +
            fill(box({-4, -470, 8, 920}, 4), Color::rgb(0xD9CFF7)))
        .scaled(1, squash);
}

Art categoryBar()
{
    return widgets::slab(224, 1080, Color::rgb(0xFF9F45), 56) +
           fill(box({-92, -510, 184, 1010}, 40), Color::rgb(0xFFE3C2));
}

Clip photoCover()
{
    Clip clip;
    clip.add(widgets::slab(400, 300, yellow, 30) + fill(box({-180, -130, 360, 250}, 20), cream));
    return clip;
}

Clip screen()
{
    Clip root;
    root.add("bg", place());
    root.add("platform", Clip::holding(pedestal()));
    for (int number = 1; number <= bodies; ++number)
        root.add("tree" + std::to_string(number), body(number)).hidden();
    root.add("shpContainer", itemPanel());
    root.add("objContainer", categoryBar());
    const std::array<Art, 5> faces{eyes()[0], spots()[0] + spots()[1].at(40, 40), picture("red-apple"),
                                   cast::partyHat().centred(), picture("sunglasses")};
    const std::array<Color, 5> colors{teal, pink, red, blue, orange};
    for (std::size_t c = 0; c < faces.size(); ++c)
        root.add("shape" + std::to_string(c + 1), categoryButton(faces[c], colors[c]));
    addFaces(root);
    addStacks(root, 2, spots(), 5, 20);
    addStacks(root, 3, foods(), 3);
    addHats(root);
    addStacks(root, 5, clothes(), 3, 30, Room{130});
    root.add("rightSign", Clip::holding(widgets::button(widgets::Glyph::Tick, green).anchored(0, 1)));
    root.add("savebtn", cameraButton(1, 0)).hidden();
    root.add("directionHand", Clip::holding(widgets::hand())).hidden().deaf();
    root.add("tapArrow", widgets::tappingHand()).hidden().deaf();
    root.add("confety", widgets::confettiBurst(700, 48)).hidden().deaf();
    root.add("PhotoCover", photoCover()).hidden().deaf();
    widgets::addPhotoParts(root);
    return root;
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games072_New_Purchase/";
    Clip clip = screen();
    addMusic(studio, clip, folder + "Music/monsterBg.mp3",
             tune(monsterTune, {.lead = Instrument::Xylophone, .style = Style::Bouncy, .loop = true}));
    studio.clip(folder + "SWF/MakeYourGrubblingMonster", clip);
    studio.sound("CommonSounds/zz_Games/lets decorate Quorin.mp3", voice("Let's decorate!"));
}

const Recipe recipe{"MakeYourGrubblingMonster", cook};
const Cover cover{"MonsterDecoration_games", [](const std::string& button) {
                      const int number = std::stoi(button.substr(button.rfind('_') + 1));
                      return cast::portrait(member(number), {.leftArm = 120, .mouth = cast::Mouth::Grin});
                  }};

} // namespace
} // namespace studio::decoration
