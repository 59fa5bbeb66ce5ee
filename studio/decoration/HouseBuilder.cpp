// The front of a house in a garden, with roofs, doors, windows and walls to choose, and flowers, pets and trees to
// set around it.

#include "studio/decoration/Decoration.h"
#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Photo.h"

namespace studio::decoration {
namespace {

using namespace palette;

// The trailing slash matters, as cook appends the rest of each path directly to it.
const std::string folder = "SWFandMusic/Decoration Games/";

constexpr const char* buildingTune = R"(M:4/4
L:1/8
Q:1/4=126
K:F
"F"F2 A2 c2 A2 | "Bb"B2 d2 "F"c4 | "C"G2 B2 d2 B2 | "F"A2 c2 F4 |
"F"F2 A2 c2 f2 | "Bb"d2 B2 "F"c2 A2 | "C"G2 A2 B2 G2 | "F"F6 z2 |
"Bb"d2 d2 c2 B2 | "F"A2 A2 c4 | "C"B2 B2 A2 G2 | "F"A2 c2 F4 |
"Bb"d2 f2 "F"c2 A2 | "C"B2 G2 "F"A2 F2 | "C"G2 E2 C2 E2 | "F"F6 z2 |)";

// The number of choices in each category. The colour arrays, the frames made by looksOf and the
// sticker loops in screen all run on it, so a larger value also needs a further colour in wall,
// roof and doorLook, and a further picture in flowers, pets and bigThings, whose lists screen
// indexes up to looks - 1.
constexpr int looks = 5;

// The house, about its middle: the walls reach from y = -120 to the ground at y = 250.

constexpr Rect walls{-280, -120, 560, 370};
// Its foot is at 84 + 166 = 250, level with that of the walls.
constexpr Rect door{-70, 84, 140, 166};
// windowLook draws about its own origin and is moved to these spots, whereas wall, roof and
// doorLook draw straight in the house's coordinates and are added without a position.
constexpr std::array<Point, 2> windowSpots{{{-170, -10}, {170, -10}}};

Art wall(int look)
{
    const std::array<Color, looks> colors{cream, tint(pink, 0.35), tint(blue, 0.4), Color::rgb(0xD9735B),
                                          Color::rgb(0xD8A06A)};
    // look is an index from 0 to looks - 1, here as in roof and doorLook; the callers keep it in
    // that range.
    const Color color = colors[std::size_t(look)];
    Art art =
        fill(box(walls, 12), color) + fill(box({walls.x, walls.bottom() - 30, walls.width, 30}, 6), shade(color, 0.12));
    Path pattern;
    // Bricks 52 wide at a pitch of 60; odd rows shift by 30, half a pitch, so that the joints
    // alternate. The last brick of an odd row has x = 230 and runs from 234 to 286, past the
    // wall's right edge at 280, and is cut off by the intersection below.
    if (look == 3)
        for (int row = 0; row < 11; ++row)
            for (double x = walls.x + (row % 2) * 30; x < walls.right() - 20; x += 60)
                pattern.append(box({x + 4, walls.y + 8 + row * 32.0, 52, 26}, 4));
    if (look == 4)
        for (int row = 0; row < 9; ++row)
            pattern.append(box({walls.x, walls.y + 20 + row * 40.0, walls.width, 6}, 3));
    if (look == 1)
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 9; ++column)
                pattern.append(heart({walls.x + 35 + column * 62.0, walls.y + 30 + row * 56.0}, 18));
    if (look == 2)
        for (int stripe = 0; stripe < 10; ++stripe)
            pattern.append(box({walls.x + 10 + stripe * 56.0, walls.y, 24, walls.height}));
    // Cutting the pattern with the wall's own outline keeps it inside the rounded corners. Look 0
    // matches none of the branches above, so its pattern stays empty and the wall plain.
    return art + fill(intersect(pattern, box(walls, 12)), look == 3 ? tint(color, 0.18) : white.withAlpha(0.35));
}

Art roof(int look)
{
    const std::array<Color, looks> colors{red, blue, Color::rgb(0xE7B75A), green, purple};
    const Color color = colors[std::size_t(look)];
    const Path shape = look == 4 ? svg("M-320 -100 H320 V-300 H260 V-260 H180 V-300 H120 V-260 H40 V-300 H-40 V-260 "
                                       "H-120 V-300 H-180 V-260 H-260 V-300 H-320z")
                                 : polygon({{-340, -96}, {0, -380}, {340, -96}}, 24);
    // The chimney is painted before the roof, which hides its foot: at x = 150 the slope of the
    // gable lies at about y = -255, while the chimney runs down to -160.
    Art art =
        fill(box({150, -330, 70, 170}, 8), Color::rgb(0xB56A52)) + fill(box({140, -346, 90, 28}, 8), shade(red, 0.3));
    // The darker copy, 12 lower and painted first, shows only as a rim along the lower edge.
    art += fill(shape, shade(color, 0.15)).at(0, 12) + fill(shape, color);
    Path lines;
    if (look == 0)
        for (int row = 1; row < 5; ++row)
            lines.append(box({-340, -380 + row * 56.0, 680, 8}));
    if (look == 1)
        for (int i = 0; i < 12; ++i)
            lines.append(circle({-300 + i * 55.0, -110}, 20));
    if (look == 2)
        for (int i = 0; i < 14; ++i)
            lines.append(thicken(polyline({{-300 + i * 46.0, -104}, {-270 + i * 42.0, -180}}), 6));
    if (look == 3)
        lines.append(circle({0, -220}, 46));
    // The flag goes into the art and not into lines, because it stands above the roof and the
    // intersection below would cut it away.
    if (look == 4)
        art += stroke(svg("M0 -300 V-440"), ink, 8) + fill(polygon({{0, -440}, {90, -412}, {0, -384}}, 6), yellow);
    // The marks are drawn wider than the roof and trimmed here. The first row of look 0, at y =
    // -324, spans -340 to 340, where the gable is only about 67 wide on either side. The circle of
    // look 3 turns blue instead of taking a paler roof colour.
    return art + fill(intersect(lines, shape), look == 3 ? tint(blue, 0.5) : tint(color, 0.3));
}

Art doorLook(int look)
{
    const std::array<Color, looks> colors{Color::rgb(0xA9714B), red, blue, green, yellow};
    const Color color = colors[std::size_t(look)];
    // The arch and the box have the same extent, -70 to 70 across and 84 to 250 down, so the
    // details and the knob below fit either.
    const Path shape = look == 0 || look == 3 ? svg("M-70 250 V140 Q-70 84 0 84 Q70 84 70 140 V250z") : box(door, 10);
    // Order makes the frame: the outline grown by 10 is white and lies under the door, leaving a
    // white border, and both cover part of the step.
    Art art =
        fill(box({-96, 244, 192, 20}, 6), Color::rgb(0xC5C3D6)) + fill(grow(shape, 10), white) + fill(shape, color);
    if (look == 1)
        art += fill(circle({0, 130}, 26), tint(blue, 0.6));
    if (look == 2)
        art += fill(box({-3, 90, 6, 160}), shade(color, 0.3));
    if (look == 3)
        art += fill(heart({0, 150}, 56), pink);
    if (look == 4)
        art += fill(circle({0, 136}, 30), white) + fill(circle({0, 136}, 22), tint(blue, 0.5));
    return art + fill(circle({44, 176}, 9), yellow);
}

// Look 0 has no case of its own and falls to the default, the plain square with crossed bars. All
// looks are drawn about the origin, so that one can replace another at the same spot.
Art windowLook(int look)
{
    const Color glass = tint(blue, 0.55);
    switch (look) {
    case 1:
        return fill(circle({}, 70), white) + fill(circle({}, 58), glass) + fill(box({-58, -4, 116, 8}), white) +
               fill(box({-4, -58, 8, 116}), white);
    case 2:
        return fill(svg("M-66 70 V-10 Q-66 -76 0 -76 Q66 -76 66 -10 V70z"), white) +
               fill(svg("M-54 60 V-10 Q-54 -64 0 -64 Q54 -64 54 -10 V60z"), glass) +
               fill(box({-80, 64, 160, 30}, 8), Color::rgb(0xA9714B)) + fill(circle({-40, 58}, 16), red) +
               fill(circle({0, 54}, 16), yellow) + fill(circle({40, 58}, 16), pink);
    case 3:
        return fill(box({-120, -66, 56, 132}, 8), green) + fill(box({64, -66, 56, 132}, 8), green) +
               fill(box({-66, -66, 132, 132}, 10), white) + fill(box({-54, -54, 108, 108}, 6), glass);
    case 4:
        return fill(box({-66, -66, 132, 132}, 10), white) + fill(box({-54, -54, 108, 108}, 6), tint(yellow, 0.5)) +
               fill(svg("M-54 -54 H-4 Q-20 0 -54 40z M54 -54 H4 Q20 0 54 40z"), pink);
    default:
        return fill(box({-66, -66, 132, 132}, 10), white) + fill(box({-54, -54, 108, 108}, 6), glass) +
               fill(box({-54, -4, 108, 8}), white) + fill(box({-4, -54, 8, 108}), white);
    }
}

// Calls draw once for each look, so that look 0 lands on frame 1 and look 4 on frame 5. The looks
// keep their own coordinates, which holds the part in place when the frame changes.
Clip looksOf(Art (*draw)(int))
{
    std::vector<Piece> frames;
    for (int look = 0; look < looks; ++look)
        frames.push_back(draw(look));
    return Clip::ofFrames(frames);
}

Clip house()
{
    Clip clip;
    clip.add(widgets::groundShadow(640).at(0, 256));
    // The digit in a target's name is the category's number in palette and panels: 4 for roofs, 5
    // for doors, 6 for windows and 7 for walls. The roof is added after the walls because it
    // reaches down to y = -96 and overlaps their top at -120.
    clip.add("o7target", looksOf(wall));
    clip.add("o4target", looksOf(roof));
    clip.add("o5target", looksOf(doorLook));
    // The windows are two clips, "o6target1" and "o6target2", so each has a frame of its own.
    for (std::size_t i = 0; i < windowSpots.size(); ++i)
        clip.add("o6target" + std::to_string(i + 1), looksOf(windowLook)).at(windowSpots[i]);
    return clip;
}

// What is set around it. Each stands on the ground with a soft shadow.

Art standing(const Art& art)
{
    const Art thing = art.standing();
    // The shadow comes first, to lie beneath the thing, and is sized from it: a thing 200 wide
    // asks for a shadow of 160.
    return widgets::groundShadow(thing.bounds().width * 0.8) + thing;
}

// The position in the list becomes the number in the names: the rose, third here, is "o1_3" in its
// panel and "o1_3_1" to "o1_3_3" on the screen. Reordering one of these lists therefore changes
// what a name shows.
std::vector<Art> flowers()
{
    return {picture("tulip"), picture("sunflower"), picture("rose"), picture("hibiscus"), picture("mushroom")};
}

std::vector<Art> pets()
{
    return {picture("cat"), picture("dog"), picture("duck"), picture("rabbit"),
            picture("closed-mailbox-with-raised-flag")};
}

std::vector<Art> bigThings()
{
    return {scenery::tree(), scenery::fruitTree(red), scenery::pine(), scenery::lampPost(), scenery::palm()};
}

Clip sticker(const Art& art)
{
    Clip clip;
    // Centring comes after the shadow is added, so the origin is the middle of the thing and its
    // shadow together.
    clip.add(standing(art).centred());
    return clip;
}

/// A column of items on a sub-panel, its top-left corner at the origin.
Clip subPanel(const std::vector<Art>& items, const std::string& stem, double spacing)
{
    Clip clip;
    // It measures from its corner, so that its scroll area is as wide as the column.
    clip.add(touchArea(box({0, 0, 160, spacing * double(items.size())}))).deaf();
    // The first item sits half a spacing down, so that the rows fill the touch area exactly: five
    // items at 108 have their centres at 54, 162, 270, 378 and 486 in a column 540 high.
    for (std::size_t i = 0; i < items.size(); ++i)
        clip.add(stem + std::to_string(i + 1),
                 Clip::holding(fill(circle({}, 50), white.withAlpha(0.6)) + items[i].fitted(92, 92).centred()))
            .at(80, spacing / 2 + spacing * double(i));
    return clip;
}

std::vector<Art> thumbnails(Art (*draw)(int))
{
    std::vector<Art> all;
    for (int look = 0; look < looks; ++look)
        all.push_back(draw(look));
    return all;
}

Art roofThumb(int look)
{
    return roof(look);
}
Art wallThumb(int look)
{
    // The same whitened roof tops each wall, so the thumbnails differ only in the part being
    // chosen.
    return wall(look) + roof(0).scaled(1).tinted(white, 0.5);
}

Clip categoryButton(const Art& face, Color color)
{
    const Art button = widgets::roundButton(face.fitted(88, 88).centred(), color);
    // Frame 2 is the same button with a yellow disc behind it; the disc must come first in the sum
    // or it would cover the face.
    return Clip::ofFrames({button, fill(circle({0, 4}, 80), yellow) + button});
}

Clip palette()
{
    Clip clip;
    // The code gives the house the room left of the palette and the panels by their widths, so both keep close
    // to the buttons and items that they hold.
    clip.add(widgets::slab(180, 1000, Color::rgb(0x7A5BD6), 50).at(-90, 0));
    Clip column;
    // The order sets the category numbers: faces[i] and colors[i] make the button "o" followed by
    // i + 1, which has to agree with the numbers in panels and in the targets of house.
    const std::array<Art, 7> faces{picture("tulip"), picture("cat"), scenery::tree(), roof(0),
                                   doorLook(1),      windowLook(2),  wall(3)};
    const std::array<Color, 7> colors{pink, orange, green, tint(blue, 0.2), tint(purple, 0.25), teal, yellow};
    // Buttons 100 high at a pitch of 107 leave 7 between them. The seventh has its centre at 53 +
    // 642 = 695 and ends at 745, just inside the touch area of 750.
    for (std::size_t i = 0; i < faces.size(); ++i)
        column.add("o" + std::to_string(i + 1), categoryButton(faces[i], colors[i]))
            .at(100, 53 + 107.0 * double(i))
            .height(100);
    column.add(touchArea(box({20, 0, 160, 750}))).deaf();
    // -190 + 100 = -90 puts the buttons on the middle of the slab, and -375, half of 750, centres
    // the column in height.
    clip.add("mc", column).at(-190, -375);
    return clip;
}

Clip panels()
{
    Clip clip;
    clip.add(widgets::slab(190, 1000, wood, 50).at(-95, 0) +
             fill(box({-178, -480, 166, 950}, 36), Color::rgb(0xFFF4E2)));
    // All the panels lie on the same spot and start hidden, so they would cover one another if
    // several were shown. An item's x of 80 comes to -175 + 80 = -95, the middle of the slab.
    const auto add = [&clip](int category, const Clip& panel) {
        clip.add("o" + std::to_string(category), panel).at(-175, -235).hidden();
    };
    // An item's round is 100 across, so the spacing keeps them apart; the columns that do not scroll still end
    // above the bottom of the screen, a third of the panel's height below its middle.
    add(1, subPanel(flowers(), "o1_", 108));
    add(2, subPanel(pets(), "o2_", 108));
    add(3, subPanel(bigThings(), "o3_", 115));
    // Roofs, doors and walls share the stem "item_", so the same names recur in panels 4, 5 and 7,
    // and only the enclosing panel tells them apart.
    add(4, subPanel(thumbnails(roofThumb), "item_", 115));
    add(5, subPanel(thumbnails(doorLook), "item_", 108));
    add(6, subPanel(thumbnails(windowLook), "o6_", 115));
    add(7, subPanel(thumbnails(wallThumb), "item_", 115));
    return clip;
}

Clip screen()
{
    Clip root;
    root.add("bg", Clip::ofFrames(
                       {screenClip(scenery::garden(1)), screenClip(scenery::meadow(2)), screenClip(scenery::park(0))}))
        .hidden();
    root.add("mainObj", house());
    root.add("shpContainer", panels()).hidden();
    root.add("objContainer", palette()).hidden();
    const std::array<std::vector<Art>, 3> groups{flowers(), pets(), bigThings()};
    // Makes three hidden copies of each of the fifteen things, 45 clips in all. The name reads
    // group, item, copy: "o2_4_3" is the third rabbit. The counters start at 1 for the names,
    // hence the - 1 in the indices.
    for (int group = 1; group <= 3; ++group)
        for (int item = 1; item <= looks; ++item)
            for (int copy = 1; copy <= 3; ++copy)
                root.add("o" + std::to_string(group) + "_" + std::to_string(item) + "_" + std::to_string(copy),
                         sticker(groups[std::size_t(group - 1)][std::size_t(item - 1)]))
                    .hidden();
    // The item's digit is written twice, giving "o6_11", "o6_22" and so on to "o6_55", unlike the
    // "o6_1" of the window panel.
    for (int item = 1; item <= looks; ++item)
        root.add("o6_" + std::to_string(item) + std::to_string(item), Clip::holding(windowLook(item - 1))).hidden();
    root.add("dustbin1", dustbin());
    root.add("tapHand", widgets::tappingHand()).hidden().deaf();
    root.add("dragHand", Clip::holding(widgets::hand())).hidden().deaf();
    // The fractions 0 and 1 put the button's origin at its bottom left corner.
    root.add("savebtn", cameraButton(0, 1));
    widgets::addPhotoParts(root);
    return root;
}

void cook(Studio& studio)
{
    Clip clip = screen();
    // addMusic is given the clip before the studio is, so whatever it adds to the clip is part of
    // what gets stored.
    addMusic(studio, clip, folder + "Music/bgHouse.mp3",
             tune(buildingTune, {.lead = Instrument::Marimba, .style = Style::Bouncy, .loop = true}));
    studio.clip(folder + "SWF/HouseBuilder", clip);
    studio.sound(folder + "Music/selection button.mp3", effect(Effect::Click, 2).then(effect(Effect::Pop, 2), 0));
    studio.sound(folder + "Music/subselectionPlacing.mp3",
                 effect(Effect::Thud, 2).with(effect(Effect::Sparkle, 1).quieter(6), 0.05));
}

// Objects in one file are initialised in the order of their definitions, so folder is ready before
// this one receives cook.
const Recipe recipe{"HouseBuilder", cook};
const Cover cover{"Decoration_games", "HouseBuilder", [] {
                      // The cover is put together from the same drawing functions in the order
                      // used by house, so a change to a look shows here too: brick wall, red
                      // gable, red door and arched windows.
                      Art art = wall(3) + roof(0) + doorLook(1);
                      for (const Point spot : windowSpots)
                          art += windowLook(2).at(spot);
                      // Both stand at y = 250, the foot of the walls. The tree is scaled after
                      // standing has added its shadow, so the two shrink together.
                      return art + standing(picture("sunflower", 150)).at(-340, 250) +
                             standing(scenery::tree()).scaled(0.7).at(400, 250);
                  }};

} // namespace
} // namespace studio::decoration
