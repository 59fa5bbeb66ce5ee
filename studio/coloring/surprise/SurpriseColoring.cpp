// Black pages with chalk lines. A colour brings out a pattern that the black was hiding.

#include "studio/coloring/Desk.h"
#include "studio/coloring/surprise/Scenes.h"
#include "studio/kit/GameMusic.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"
#include "studio/kit/widgets/Photo.h"
#include "studio/shell/Logo.h"

#include <algorithm>

namespace studio::coloring::surprise {
namespace {

using widgets::Glyph;

constexpr Color black = Color::rgb(0x000000);
constexpr LineArtStyle style{.lineWidth = 7, .fingerWidth = 46, .ink = palette::white};
constexpr double paletteWidth = 280;

/// Saved colours name their page by number and their region by its rank in size, so a page's shapes must stay.
constexpr std::array book{iceCreamTreat, flyingSaucer, bubbleBath,  pirateTreasure,    wizardSpell,
                          drumSolo,      rainyDay,     soupKitchen, kiteAndSkateboard, circusJuggler};

/// The game starts with the first.
constexpr std::array brights{Color::rgb(0xFFE000), Color::rgb(0xFF922B), Color::rgb(0xFF4D4D), Color::rgb(0xFF8FBE),
                             Color::rgb(0xE64CC4), Color::rgb(0x9775FA), Color::rgb(0x3D8BFF), Color::rgb(0x7AD7FF),
                             Color::rgb(0x20C9B0), Color::rgb(0x37B24D), Color::rgb(0xA9E34B), Color::rgb(0xC68B59)};

// Both the game's page and the cover get their regions here, so they agree on shapes and order. An
// index past the end of the book throws.
LineArt pageOf(std::size_t index)
{
    return pages::centred(book.at(index)()).regions(pages::sheet(), style);
}

Path motif(std::size_t kind)
{
    // The remainder lets any number pick a motif: 7 gives 2, the heart.
    const std::array motifs{star({}, 19, 9, 5, 2), circle({}, 11), heart({}, 30),
                            thicken(svg("M-20 0 q10 -14 20 0 t20 0"), 7), pages::scalloped(10, 5, 7)};
    return motifs[kind % motifs.size()];
}

/// A see-through black, which cannot be seen until the region below it has a colour.
Art hiddenPattern(const FillRegion& region, std::size_t kind)
{
    // Bigger regions get bigger, wider-spaced motifs, within limits: an area of 67600 gives scale
    // 1 and step 66, while 10000 would give 0.38 and is held at 0.62, a step of about 41.
    const double scale = std::clamp(std::sqrt(region.area) / 260, 0.62, 1.35), step = 66 * scale;
    // A margin of one step lets motifs start outside the region, so its edges are not left bare.
    const Rect area = region.path.bounds().grown(step);
    const Path one = motif(kind);
    Path pattern;
    int row = 0;
    // Odd rows start half a step to the right, and rows are 0.86 of a step apart, which sets the
    // motifs in nearly equilateral triangles.
    for (double y = area.y; y < area.bottom(); y += 0.86 * step, ++row)
        for (double x = area.x + row % 2 * step / 2; x < area.right(); x += step)
            pattern.append(one.transformed(Matrix::placing({x, y}, scale, scale, 0)));
    // Trimming to the region keeps a motif from darkening a neighbour that may have its colour
    // already.
    return fill(intersect(pattern, region.path), black.withAlpha(0.16));
}

Art slateFrame()
{
    const Path frame = grow(pages::sheet(), 19);
    return fill(frame, shade(palette::wood, 0.3)).at(0, 12) + fill(frame, palette::wood);
}

// The regions lie below, each black until coloured, with patterns and lines over them in one deaf
// layer, so that touches go through to the regions.
Clip pageClip(std::size_t index)
{
    const LineArt page = pageOf(index);
    Clip regions;
    Art patterns;
    std::size_t number = 0;
    for (const FillRegion& region : page.regions) {
        // The count still starts from zero here and is raised for the name: on page index 2, the
        // third region gets motif 4 and is called region3.
        patterns += hiddenPattern(region, index + number);
        regions.add("region" + std::to_string(++number), fill(region.path, black));
    }
    Clip clip;
    // The game makes this box a little higher than the screen.
    clip.add(touchArea(box(Rect::around({}, pages::sheetSize.width + 60, 1100))) + slateFrame()).deaf();
    clip.add("colorItem", regions);
    clip.add(patterns + page.ink()).deaf();
    return clip;
}

Clip pallet()
{
    Clip swatches;
    // Two staggered columns of six, centred on zero: colour 5 is in row 2, at x 72 and y -85 + 26
    // = -59. The 2.5 is half the last row's number, so another count of rows needs another value.
    for (std::size_t i = 0; i < brights.size(); ++i)
        swatches.add(swatchName(brights[i]), paintSwatch(brights[i]))
            .at(i % 2 == 0 ? -54 : 72, 170 * (double(i / 2) - 2.5) + (i % 2 == 0 ? -26 : 26))
            .scaled(0.88);
    Clip panel;
    panel.add(paletteColumn(palette::pink, paletteWidth));
    panel.add("color", swatches);
    return panel;
}

Clip sparkleSweep()
{
    Clip sweep(26);
    // Fixed bounds keep the growing and turning sparkles from changing the clip's size.
    sweep.pinBounds({0, 0, 1920, 1080});
    for (int i = 0; i < 30; ++i) {
        // Starts spread over frames 1 to 14, so the last sparkle ends at 24, inside the 26. The
        // remainder by 920 scatters the heights: sparkle 3 gives 1191, so 271, and stands at 351.
        const int first = 1 + i * 14 / 30;
        sweep.add(widgets::sparkle(tint(palette::nth(i), 0.4)).scaled(1.2 + i % 3 * 0.5))
            .at(100 + 52 * i, 80 + i * 397 % 920)
            .during(first, first + 10)
            .move(first, first + 10,
                  [](double t) { return Pose{.scale = 0.05 + std::sin(pi * t), .rotation = 70 * t}; });
    }
    return sweep;
}

/// The game sizes it by its first frame, to a fortieth of the screen.
Clip stars()
{
    Clip burst(21);
    burst.add(touchArea(box(Rect::around({}, 27, 27))));
    // Kept out of frame 1, so that the measured frame holds the box of 27 alone.
    burst.add(widgets::starBurst(170)).from(2);
    return burst;
}

Clip game()
{
    Clip clip;
    clip.add("bg", aboutMiddle(scenery::candyLand(1)));
    // Pages are named from game1, one above their index, and all of them start hidden in the same
    // spot.
    for (std::size_t i = 0; i < book.size(); ++i)
        clip.add("game" + std::to_string(i + 1), pageClip(i)).hidden();
    clip.add("pallet", pallet());
    clip.add("nxt", toolButton(Glyph::Next, {1, 1})).stopped();
    clip.add("saveBtn", toolButton(Glyph::Camera, {1, 1}));
    clip.add("tapArrow", pointingArrow()).deaf();
    clip.add("stars", stars()).deaf();
    clip.add("sparkle", sparkleSweep()).deaf();
    clip.add("duroririzLogo", shell::watermark()).hidden();
    clip.add("dragHand", widgets::stillHand()).hidden();
    clip.add("noTapArea", widgets::photoBlocker()).hidden();
    clip.add("savepop", widgets::savedMessage()).hidden();
    clip.add("errormsg", widgets::errorMessage()).hidden();
    return clip;
}

Sound music()
{
    // In ABC notation each of these header fields has its own line, and K: comes last before the
    // notes. Twelve bars of four beats at 108 last about 27 seconds before the loop.
    return tune(R"(M:4/4
L:1/8
Q:1/4=108
K:D
"D"D z F z A z FA | "G"B z G z "D"A4 | "Em"G z E z "A"C z EG | "D"F z D z "A"E4 |
"D"D z F z A z FA | "G"B z d z "D"A2 F2 | "Em"GA BG "A"E2 C2 | "D"D2 A2 D2 z2 |
"Bm"B z F z B z cd | "F#m"c z A z F4 | "G"G z B z "A"A z c z | "D"d2 A2 d2 z2 |])",
                {.lead = Instrument::Celesta, .style = Style::Sneaky, .loop = true});
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games095_New_Purchase/";
    Clip clip = game();
    addMusic(studio, clip, folder + "Music/SurpriseColoiringMonsters.mp3", music());
    studio.clip(folder + "SWF/SurpriseColoringGrubblingMonsters", clip);
    studio.sound(folder + "CommonSounds/other sounds/Click sound.mp3", effect(Effect::Click, 3));
}

/// With a few of its smaller regions coloured, as a promise.
Art coverOf(const std::string& button)
{
    const std::size_t index = pages::pageIndexOf(button);
    const LineArt page = pageOf(index);
    Art art = fill(pages::sheet(), black);
    // Regions 4, 7, 10 and so on take a colour. On page index 0 the whole-number division gives
    // them colours 6, 11 and 16, which wraps to 4. A page of four regions or fewer would stay
    // black.
    for (std::size_t i = 4; i < page.regions.size(); i += 3)
        art += fill(page.regions[i].path, brights[(index + i * 5 / 3) % brights.size()]);
    return art + page.ink();
}

const Recipe recipe{"SurpriseColoring", cook};
const Cover cover{"SurpriseColoring_games", coverOf};

} // namespace
} // namespace studio::coloring::surprise
