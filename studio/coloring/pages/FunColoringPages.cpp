// Eighteen pages to colour free-hand, with a strip of crayons.

#include "studio/coloring/Desk.h"
#include "studio/coloring/pages/Scenes.h"
#include "studio/kit/GameMusic.h"
#include "studio/kit/scenery/Props.h"
#include "studio/kit/widgets/Photo.h"

namespace studio::coloring::pages {
namespace {

using widgets::Glyph;

constexpr double lineWidth = 7.5;
/// The game lets the foot of a page hang below the screen, and lays its buttons along the bottom edge. So the sheet
/// takes only the upper part of the page.
constexpr double pageHeight = 1098;
constexpr Matrix raised{.ty = -88};
constexpr double paletteWidth = 280;

struct Page {
    Sketch (*draw)();
    /// The animal that calls while the child colours, if there is one.
    const char* caller = nullptr;
};

/// Saved strokes name their page and their part by number, so neither pages nor their shapes may change places.
constexpr std::array<Page, 18> book{{
    {cowInTheField, "Cow"},
    {rocketFlight},
    {catWithYarn, "Cat"},
    {spoutingWhale, "Whale"},
    {rainbowHouse, "Bird"},
    {dinosaurValley, "Dinosaur"},
    {butterflyGarden, "Bee"},
    {steamTrain},
    {duckPond, "Duck"},
    {monsterBirthday},
    {elephantBath, "Elephant"},
    {octopusReef},
    {dogAndKennel, "Dog"},
    {sailingBoat},
    {owlAtNight, "Owl"},
    {turtleBeach},
    {snowman},
    {snailAndToadstools},
}};

/// The game stops it on frame 2, the last but one, so its animal calls once and then pauses.
Clip pageClip(const Page& page)
{
    Clip clip(3);
    clip.add(touchArea(box(Rect::around({}, sheetSize.width + 60, pageHeight)))).deaf();
    const Path paper = grow(sheet(), 14).transformed(raised);
    clip.add(fill(paper, palette::ink.withAlpha(0.14)).at(0, 7)).deaf();
    clip.add("sheet", fill(paper, palette::white)).deaf();
    centred(page.draw()).at(0, raised.ty).addTo(clip, sheet().transformed(raised), lineWidth);
    if (page.caller)
        clip.label(2, std::string("PS_") + page.caller);
    return clip;
}

Clip buntedBoard()
{
    const Art flags = scenery::bunting(840) + scenery::bunting(840, 3).at(840, 0);
    Clip clip;
    clip.add(board(palette::purple).still() + scenery::tableTop(1680, 156).at(0, 924) +
             flags.clippedTo(box({0, 0, 1680, 1080})));
    return clip;
}

Clip game()
{
    Clip clip(3);
    clip.add("colourBoard", buntedBoard());
    for (std::size_t i = 0; i < book.size(); ++i)
        clip.add("o" + std::to_string(i + 1), pageClip(book[i])).stopped().hidden();
    clip.add("pallet", paletteColumn(palette::purple, paletteWidth));
    for (const Color color : paints)
        clip.add(swatchName(color), wigglingTool(widgets::crayon(color), 56)).stopped();
    clip.add("eraser", eraserButton());
    clip.add("saveBtn", toolButton(Glyph::Camera, {0, 1}));
    clip.add("clrBtn", toolButton(Glyph::Broom, {0, 1}));
    clip.add("directionArrow", scribbleHint()).deaf();
    clip.add("dragHand", widgets::stillHand()).hidden();
    clip.add("eraserPointer", eraserPointer()).hidden();
    widgets::addPhotoParts(clip);
    return clip;
}

Sound music()
{
    return tune(R"(M:3/4
L:1/8
Q:1/4=112
K:G
"G"B2 d2 B2 | "C"c2 e4 | "G"d2 B2 G2 | "D"A6 | "G"B2 d2 g2 | "C"e2 c4 | "D"d2 c2 A2 | "G"G4 z2 |
"Em"E2 G2 B2 | "Bm"d3 c B2 | "C"c2 E2 G2 | "D"A4 D2 | "G"GA B2 d2 | "C"ed c2 e2 | "D"d2 F2 A2 | "G"G4 z2 |])",
                {.lead = Instrument::Kalimba, .style = Style::Gentle, .loop = true});
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games101_New_Purchase/";
    Clip clip = game();
    addMusic(studio, clip, folder + "Music/funcoloringpages.mp3", music());
    studio.clip(folder + "SWF/FunColoringPages", clip);
    studio.sound(folder + "Music/scroll2.mp3", effect(Effect::Rattle, 1).with(effect(Effect::SlideDown, 2)));
    studio.sound(folder + "Music/clear.mp3", effect(Effect::PageTurn, 1).with(effect(Effect::Sparkle, 2), 0.1));
    studio.sound("ExtraSounds/eraser.mp3", effect(Effect::Rub));
}

Art coverOf(const std::string& button)
{
    const Page& page = book.at(pageIndexOf(button));
    return centred(page.draw()).blank(sheet(), 1.3 * lineWidth);
}

const Recipe recipe{"FunColoringPages", cook};
const Cover cover{"ColoringPage_games", coverOf};

} // namespace
} // namespace studio::coloring::pages
