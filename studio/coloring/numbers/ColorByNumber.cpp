// Pictures to colour by number, each with a palette of its own.

#include "studio/coloring/Desk.h"
#include "studio/coloring/numbers/Pictures.h"
#include "studio/kit/GameMusic.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"

#include <algorithm>
#include <stdexcept>

namespace studio::coloring::numbers {
namespace {

using pages::sheetSize;

constexpr double labelRadius = 26;
// The finger width comes to 2 * 26 + 9 = 61, so it follows the label's size: a label 52 across
// leaves 9 to spare.
constexpr LineArtStyle style{.lineWidth = 7, .fingerWidth = 2 * labelRadius + 9};
constexpr double paletteWidth = 164;
// Seven pots at steps of 150 have their centres from y 90 to 990, which is what the column in
// swatches() can take.
constexpr std::size_t mostColors = 7;

/// Saved fills name their picture by number and their block by colour and size, so a picture's shapes must stay.
constexpr std::array book{balloonRide, ladybirdOnALeaf, frogPrince, koala,    peacock,
                          seahorse,    foxInTheWoods,   chameleon,  flamingo, camelAndPyramids};

struct Picture {
    LineArt page;
    /// Number 1 comes first.
    std::vector<Color> colors;

    // Counts from 1. A colour that is not in the list would give one more than its size, so pass
    // only colours of this picture.
    int numberOf(Color color) const { return int(std::ranges::find(colors, color) - colors.begin()) + 1; }
};

Picture pictureOf(std::size_t index)
{
    Picture picture{pages::centred(book.at(index)()).regions(pages::sheet(), style), {}};
    // White regions stay paper: they get no number, no block and no pot, only their lines.
    std::erase_if(picture.page.regions, [](const FillRegion& region) { return region.color == palette::white; });
    // Numbers follow the shared order of numbering, not the order of drawing. Colours the picture
    // lacks are passed over without a gap, so if it uses only the second and fifth, they become 1
    // and 2.
    for (const Color color : numbering)
        if (std::ranges::count(picture.page.regions, color, &FillRegion::color) > 0)
            picture.colors.push_back(color);
    if (picture.colors.size() > mostColors)
        throw std::runtime_error("Picture " + std::to_string(index + 1) + " has more colours than a palette holds");
    return picture;
}

/// On a dot of its colour, for children who do not know their numbers yet.
Art label(int number, Color color, double radius)
{
    // These colours are too dark for an ink digit. A new dark colour has to be added here.
    const bool isDark = color == slate || color == brown || color == green;
    const Art digit = lettering(std::to_string(number), 100, isDark ? palette::white : palette::ink);
    return fill(circle({}, radius), color) + digit.centred().height(1.3 * radius);
}

std::string blockName(Color color, int ordinal)
{
    return "color_" + swatchName(color) + "_" + std::to_string(ordinal);
}

/// A block's origin is at its number, where the hint hand points.
Clip colorImage(const Picture& picture)
{
    Clip image;
    const Path paper = grow(pages::sheet(), 14);
    image.add(fill(paper, palette::ink.withAlpha(0.14)).at(0, 7) + fill(paper, palette::white)).deaf();
    // One count for each colour. Ordinals run from 1 in the order of the page's regions, so that
    // order is part of the names under which fills are saved.
    std::vector<int> counts(picture.colors.size());
    for (const FillRegion& region : picture.page.regions) {
        const int number = picture.numberOf(region.color);
        // The shape is moved back by region.inside and the block forward by the same amount, so it
        // stays where it was drawn while its origin lands on the number. With inside at (300,
        // 200), a corner at (310, 220) is drawn at (10, 20) and placed back at (310, 220).
        image
            .add(blockName(region.color, ++counts[std::size_t(number - 1)]),
                 fill(region.path, palette::white).at(-region.inside) + label(number, region.color, labelRadius))
            .at(region.inside);
    }
    // The lines come after the blocks, so a filled block cannot cover its own border.
    image.add("lines", picture.page.ink()).deaf();
    return image;
}

Clip swatches(const Picture& picture)
{
    constexpr double step = 150, radius = 62;
    Clip column;
    // Centres the column on y 540 for any number of pots: four of them run from 315 to 765.
    double y = 540 - step * double(picture.colors.size() - 1) / 2;
    for (const Color color : picture.colors) {
        // The touch area is 134 high and the step 150, so neighbouring pots leave 16 units between
        // them and never share a touch.
        const Art pot = touchArea(box(Rect::around({}, 134, 134))) + fill(circle({0, 5}, radius), shade(color, 0.3)) +
                        fill(circle({}, radius), palette::white) + label(picture.numberOf(color), color, radius - 7);
        // A pot has the name of its colour's first block, ordinal 1. They do not clash, because
        // pots and blocks live in different clips.
        column.add(blockName(color, 1), pot).at(6 - paletteWidth / 2, y);
        y += step;
    }
    return column;
}

Clip game()
{
    // Both clips have one frame for each picture, and frame n of one belongs to frame n of the
    // other. They must be moved together, or the numbers will not match the pots.
    Clip images(int(book.size())), palettes(int(book.size()));
    // The game lets this box reach the foot of the screen.
    images.add(touchArea(box(Rect::around({}, sheetSize.width + 50, 960)))).deaf();
    palettes.add(paletteColumn(palette::teal, paletteWidth).at(-paletteWidth / 2, 540));
    // Every picture is built here, so one with too many colours stops the cooking with an error
    // from pictureOf().
    for (int frame = 1; frame <= images.frames(); ++frame) {
        const Picture picture = pictureOf(std::size_t(frame - 1));
        images.add("color_image", colorImage(picture)).onFrame(frame);
        palettes.add("palette", swatches(picture)).onFrame(frame);
    }

    Clip hand;
    hand.add(widgets::tappingHand()).flipped().rotated(30).deaf();
    Clip clip;
    clip.add("bg", aboutMiddle(scenery::meadow(2)));
    clip.add("gameImages", images).stopped();
    clip.add("colorPallete", palettes).stopped();
    clip.add("undo", widgets::button(widgets::Glyph::Replay));
    clip.add("confety", widgets::confettiShower()).deaf();
    clip.add("tapHand", hand).deaf();
    clip.add("directionArrow", widgets::arrow()).hidden();
    return clip;
}

Sound music()
{
    return tune(R"(M:4/4
L:1/8
Q:1/4=104
K:F
"F"F2 G2 A2 c2 | "Bb"d2 Bd "F"c4 | "Gm"B2 GB "F"A2 F2 | "C"G2 AB G4 |
"F"F2 G2 A2 c2 | "Bb"d2 fd "F"c2 A2 | "Gm"B2 G2 "C"E2 G2 | "F"F6 z2 |
"Dm"A2 dA F2 A2 | "Bb"B2 dB F4 | "C"G2 cG E2 G2 | "C"c2 B2 "F"A2 z2 |])",
                {.lead = Instrument::Vibraphone, .style = Style::Folk, .loop = true});
}

void cook(Studio& studio)
{
    Clip clip = game();
    addMusic(studio, clip, "LocalData/ColorByNumber_BG.mp3", music());
    studio.clip("SWFandMusic/ColorByNumber/SWF/ColorByNumber", clip);
    studio.sound("LocalData/Click sound.mp3", effect(Effect::Pop, 2));
    studio.sound("LocalData/Applying color.mp3", effect(Effect::Brush, 1).with(effect(Effect::Ding, 2), 0.08));
}

/// Begun, so that the card shows what the numbers are for.
Art coverOf(const std::string& button)
{
    const Picture picture = pictureOf(pages::pageIndexOf(button));
    Art art;
    for (const FillRegion& region : picture.page.regions) {
        // Regions of number 1 are filled in and lose their label; the others keep theirs, 1.3
        // times as large as in the game.
        const int number = picture.numberOf(region.color);
        art += number == 1 ? fill(region.path, region.color)
                           : label(number, region.color, 1.3 * labelRadius).at(region.inside);
    }
    return art + picture.page.ink();
}

const Recipe recipe{"ColorByNumber", cook};
const Cover cover{"ColorByNumber_games", coverOf};

} // namespace
} // namespace studio::coloring::numbers
