/*
 * Builds the card-making game: a desk with a card, a panel of buttons and a list, and the hidden
 * pieces that go with them. writeCardGame() hands the scene from fullView() to the storybook, then
 * adds the list entries, the drag copies, the pencils and the messages by name. The drawings are
 * shared: cardDesign() gives the card's frames, the list entries and a button's picture, and
 * sticker() gives both the entries and their copies. The numbers in the names come from the loops,
 * so designs and pencils count from 1, while stickers and their copies count from 0.
 */
#include "studio/stories/birthday/Card.h"

#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Photo.h"
#include "studio/stories/birthday/Cake.h"
#include "studio/stories/birthday/Furniture.h"

namespace studio::stories::birthday {
namespace {

using namespace palette;
using widgets::Glyph;

// Sets both the length of the card's clip and the number of list entries. cardDesign() must have a
// case for each number below it, since its default answers for anything above 3: a sixth design
// without its own case would repeat the fifth.
constexpr int designCount = 5;
// Seven pictures, then the portrait as kind 7 and the badge as kind 8. A picture added to
// sticker() needs this raised by one as well, or the portrait drops out.
constexpr int stickerKinds = 9;
// With nine kinds this makes 45 hidden copies, from "dragsticker0_0" to "dragsticker8_4".
constexpr int copiesOfEach = 5;
constexpr Rect paper{-370, -350, 740, 700};
// The paper less a border of 28 on each side: -370 + 28 = -342, and 740 - 56 = 684.
constexpr Rect inside{-342, -322, 684, 644};
/// The card is drawn small and placed large, which makes the pencils' line bold enough.
constexpr double cardScale = 1.6;
// The order fixes the numbers in the names: the first is "colorpencil1" and "drawingpencil1". The
// first two also appear on the color button.
constexpr std::array pencilColors{Color::rgb(0xFF0000), Color::rgb(0x006BFF), Color::rgb(0x19D001),
                                  Color::rgb(0xFF339F), Color::rgb(0xFF7E00)};

// The picture is clipped to the rounded inside, so designs may draw past the edge and still leave
// the frame clear.
Art cardOf(Color frame, Color face, const Art& picture)
{
    return fill(box(paper, 36), frame) + fill(box(inside, 20), face) + picture.clippedTo(box(inside, 20));
}

Art wishes(Color color)
{
    return lettering("Happy Birthday", 80, color);
}

// Kinds below 7 index the pictures, the last kind is the badge, and what lies between is the
// portrait. The order of the tests matters, because the first one keeps the index within the
// array.
Art sticker(int kind)
{
    constexpr const char* pictures[] = {"star", "red-heart", "rainbow", "butterfly", "cupcake", "crown", "unicorn"};
    if (kind < int(std::size(pictures)))
        return rimmed(picture(pictures[kind], 140), 9);
    if (kind < stickerKinds - 1)
        return rimmed(cast::portrait(cast::Plum, {.rightArm = 140, .mouth = cast::Mouth::Grin}).centred().height(140),
                      9);
    return widgets::slab(360, 160, white, 70) + widgets::slab(342, 142, orange, 62).at(0, -3) +
           lettering("Hooray!", 80, white).at(0, -8);
}

Clip stickerCopy(const Art& art)
{
    // The touch circle has a radius of 24 around the sticker's origin, much smaller than the 140
    // at which the pictures are drawn.
    Clip copy;
    copy.add(art);
    copy.add("hittingArea", touchArea(circle({}, 24)));
    return copy;
}

Art pencilEntry(Color color)
{
    return widgets::slab(172, 108, cream, 28) +
           stroke(svg("M-64 22 q14 -26 26 -4 t26 0 t26 0 t26 0"), color, 9).at(10, 6) +
           widgets::pencil(color).scaled(0.43, 0.5).rotated(-10).at(-74, -6);
}

// Frame n shows the design that the list calls "greeting" plus n, so frame 1 is cardDesign(0). The
// shadow and "insidegreeting" are tied to no frame and stay while the design changes. Each part is
// divided by cardScale here, and fullView() multiplies it back.
Clip card()
{
    Clip clip(designCount);
    clip.add(fill(box(paper, 36), ink.withAlpha(0.18)).at(6, 14).scaled(1 / cardScale));
    for (int which = 0; which < designCount; ++which)
        clip.add(cardDesign(which).scaled(1 / cardScale)).onFrame(which + 1);
    clip.add("insidegreeting", touchArea(box(inside)).scaled(1 / cardScale));
    return clip.stopAt(1);
}

/// To the right of the story's Previous button. The origin is the corner of the screen.
Clip dustbin()
{
    constexpr int open = 13;
    constexpr int frames = 22;
    const Art can = fill(polygon({{-76, -170}, {76, -170}, {60, 0}, {-60, 0}}, 16), teal) +
                    repeated(stroke(polyline({{-34, -134}, {-34, -32}}), tint(teal), 13), 3, {34, 0});
    // The lid is drawn from its lower left corner, so the turn in the keys below swings it about
    // that end like a hinge. Placed at 102, it reaches to 278 and overhangs the can, which spans
    // 114 to 266 at its rim.
    const Art lid = stroke(arc({88, -28}, 22, 180, 360), shade(teal, 0.3), 11) +
                    fill(box({0, -30, 176, 30}, 14), shade(teal, 0.18));
    Clip bin(frames);
    bin.add(widgets::groundShadow(170) + can).at(190, -16);
    // Shut on frame 1, open by 62 degrees on frame 13 and shut again on 22. The clip stops at
    // frame 1, so the lid stays down until something plays it.
    bin.add(lid).at(102, -180).key(1, {}).key(open, {.rotation = -62}, Ease::BackOut).key(frames, {}, Ease::QuadIn);
    return bin.stopAt(1);
}

Clip listButtons()
{
    Clip panel;
    panel.add(sidePanel(184, 760, blue));
    const Art pencils = widgets::pencil(pencilColors[1]).rotated(-62) + widgets::pencil(pencilColors[0]).rotated(-32);
    panel.add("greetingBtn", categoryButton(cardDesign(0), purple)).at(-90, -230);
    panel.add("stickerBtn", categoryButton(sticker(0).at(-34, -22) + sticker(1).at(38, 34), purple)).at(-90, 0);
    panel.add("colorBtn", categoryButton(pencils, purple)).at(-90, 230);
    panel.add("tapHand", widgets::tappingHand()).at(-104, -220);
    // The bounds are held to the panel's own 184 by 760, whatever the buttons and the hand add to
    // them.
    return panel.pinBounds({-184, -380, 184, 760});
}

/// Its origin is its top left corner, and the list shows on the middle eight tenths of its height.
Art listBacking()
{
    constexpr double width = 350;
    constexpr double height = 722;
    // sidePanel() has its origin in the middle of its right side, so moving it by the width and
    // half the height brings the top left corner to the origin: -350 + 350 = 0 and -361 + 361 = 0.
    return sidePanel(width, height, tint(blue, 0.6)).at(width, height / 2) +
           widgets::glyph(Glyph::Up, blue).scaled(0.55).at(124, 40) +
           widgets::glyph(Glyph::Down, blue).scaled(0.55).at(124, height - 40);
}

Clip desk()
{
    Art clutter = widgets::paintPot(red).at(400, 440) + widgets::paintPot(blue).at(500, 560) +
                  widgets::paintbrush(green).scaled(0.8).rotated(-62).at(370, 830) +
                  repeated(scenery::bunting(854).scaled(1, 0.8), 3, {853, 0}).at(0, -6);
    // Scatters confetti without random numbers, so the desk looks the same each time. The product
    // is taken modulo 17 before it is multiplied by 54: entries 0, 1, 2 and 3 land at heights 150,
    // 528, 906 and 366. As 7 and 17 share no factor, 17 neighbours take 17 different heights.
    for (int i = 0; i < 34; ++i)
        clutter += fill(i % 2 ? star({}, 20, 10, 5, 3) : circle({}, 11), nth(i)).at(40 + i * 74, 150 + i * 7 % 17 * 54);
    Clip place;
    place.add(fill(box(scenery::frame), tint(wood, 0.42)) +
              repeated(fill(box({0, 176, 2560, 6}), tint(wood, 0.2)), 5, {0, 180}) + clutter.tinted(cream, 0.25));
    return place.pinBounds(scenery::frame);
}

/// The game fits it to the whole screen.
Clip refusal()
{
    Clip message = widgets::errorMessage();
    return message.pinBounds(wholeScreen);
}

Cartoon fullView()
{
    Cartoon view(desk());
    const cast::Acting watching = holding({.mouth = cast::Mouth::Grin, .gaze = {0, -1}});
    view.play(Role(cast::Plum, {-250, 590}, {.shadow = false}, 0.66).does(watching, 48));
    view.play(Role(cast::Mango, {0, 580}, {.shadow = false}, 0.62).does(watching, 60, 60));
    // Undoes the division in card(), which brings the card back to 740 by 700.
    view.add("greeting", card()).at(-130, -50).scaled(cardScale);
    // Shares its left edge with the button panel: that one is 184 wide and ends at 950, so it also
    // begins at 766.
    view.add("SubPanel", listBacking()).at(766, -361);
    view.add("Panel", listButtons()).at(950, 0);
    view.add("savebtn", pushButton(widgets::button(Glyph::Camera).height(128).anchored(0.5, 0))).at(-880, -390);
    view.add("resetbtn", pushButton(widgets::button(Glyph::Broom).height(130).anchored(0.5, 0))).at(855, -524);
    view.add("rightSign", tickButton()).at(475, 535);
    view.add("dustbin", dustbin()).at(-950, 535).hidden();
    return view.hear(1, voice("Make a birthday card!"));
}

} // namespace

Art blankCard()
{
    return cardOf(tint(pink, 0.3), white, {});
}

Art cardDesign(int which)
{
    switch (which) {
    case 0: {
        // Only the right-hand pair is placed, and its mirror image supplies the left. The five
        // hearts run from -120 to 120 in steps of 60, which centres the row.
        const Art pair = widgets::balloon(yellow).scaled(0.75).rotated(8).at(200, 190) +
                         widgets::balloon(blue).scaled(0.85).rotated(-6).at(276, 70);
        return cardOf(pink, tint(pink, 0.88),
                      withMirrorImage(pair) + wishes(shade(pink, 0.2)).at(0, -240) +
                          repeated(fill(heart({-120, -160}, 36), tint(pink, 0.3)), 5, {60, 0}));
    }
    case 1:
        // At 0.42 the cake reaches from about 235 above its origin to 42 below. Standing at 270 it
        // fills 35 to 312, just inside the lower edge at 322.
        return cardOf(orange, tint(yellow, 0.8),
                      scenery::bunting(720).scaled(1, 0.8).at(-360, -330) + wishes(shade(orange, 0.15)).at(0, -150) +
                          sampleCake().scaled(0.42).at(0, 270));
    case 2:
        // The hill is centred at 380, below the inside's edge at 322, and relies on the clipping
        // in cardOf().
        return cardOf(blue, tint(blue, 0.8),
                      scenery::rainbow().width(520).at(0, 290) + fill(ellipse({0, 380}, 520, 110), green) +
                          withMirrorImage(scenery::cloud().scaled(0.7).at(230, 250)) +
                          wishes(shade(blue, 0.2)).at(0, -240) + picture("sun-with-face", 130).at(-250, -110));
    case 3: {
        return cardOf(teal, tint(teal, 0.86),
                      cast::portrait(cast::Rosie, cast::cheering, {.hat = cast::crown()}).scaled(0.72).at(180, 330) +
                          repeated(scenery::tulip().scaled(1.3).at(-290, 326) + scenery::flower(yellow).at(-230, 326),
                                   3, {120, 0}) +
                          wishes(shade(teal, 0.3)).at(0, -240));
    }
    default: {
        Art stars;
        // Even stars go down the left side and odd ones down the right, 38 lower each time: the
        // first is at (-300, -150), the second at (294, -112).
        for (int i = 0; i < 9; ++i)
            stars += fill(star({i % 2 ? 300.0 - i * 6 : -300.0 + i * 5, -150 + i * 38.0}, 22, 11, 5, 3), yellow);
        return cardOf(purple, tint(purple, 0.76),
                      stars + picture("rocket", 190).at(-220, 220) + picture("ringed-planet", 160).at(240, 236) +
                          wishes(shade(purple, 0.2)).at(0, -240));
    }
    }
}

// The names are assembled from text and numbers, so changing a prefix or a first number here
// changes what the game has to ask for.
void writeCardGame(Storybook& book)
{
    book.game("fullView", fullView());
    for (int which = 0; which < designCount; ++which)
        book.withHidden("greeting" + std::to_string(which + 1), cardDesign(which));
    for (int kind = 0; kind < stickerKinds; ++kind) {
        const Art art = sticker(kind);
        const std::string name = "sticker" + std::to_string(kind);
        // The touch area covers the whole rectangle around the sticker, so gaps in its outline
        // respond too.
        book.withHidden(name, touchArea(box(art.bounds())) + art);
        // One piece is built per kind and given to the storybook under five names.
        const Piece copy = stickerCopy(art);
        for (int number = 0; number < copiesOfEach; ++number)
            book.withHidden("drag" + name + "_" + std::to_string(number), copy);
    }
    for (int number = 1; const Color color : pencilColors) {
        Clip held;
        held.add(widgets::pencil(color).rotated(-50)).deaf();
        book.withHidden("colorpencil" + std::to_string(number), pencilEntry(color));
        // The number rises only after both names are made, so an entry and its held pencil share
        // it.
        book.withHidden("drawingpencil" + std::to_string(number++), held);
    }
    // The bare names, without a number, get a touch circle and no picture.
    for (const char* blankEntry : {"greeting", "sticker", "colorpencil"})
        book.withHidden(blankEntry, touchArea(circle({}, 50)));

    // The hand glides up the list's left edge, so it is drawn reaching in from there.
    book.withHidden("dragHand", widgets::hand().at(150, 0));
    // The same blocker is used twice: deaf behind the saved message, and as it is for "noTapArea".
    Clip backdrop;
    backdrop.add(widgets::photoBlocker()).deaf();
    book.withHidden("savepopbg", backdrop).withHidden("savepop", widgets::savedMessage());
    book.withHidden("noTapArea", widgets::photoBlocker()).withHidden("errormsg", refusal());
}

} // namespace studio::stories::birthday
