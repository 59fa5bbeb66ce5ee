// Eleven monsters to colour and to set dancing.

#include "studio/coloring/Desk.h"
#include "studio/coloring/monsters/Model.h"
#include "studio/coloring/pages/Props.h"
#include "studio/kit/Kit.h"
#include "studio/kit/widgets/Photo.h"

namespace studio::coloring::monsters {
namespace {

using widgets::Glyph;

constexpr int pairs = 12;
constexpr std::array colors{Color::rgb(0xFF0000), Color::rgb(0xFF00B6), Color::rgb(0x00CC00),
                            Color::rgb(0xFCCA00), Color::rgb(0x6633FF), Color::rgb(0x3399FF)};

/// A rack of paint pots, hanging from its top-right corner.
Clip paintRack()
{
    // The rack lies left of its origin, from x -210 to -10. The touch area runs from -220 to 0, so
    // the 10 units of margin on either side belong to the rack as well.
    constexpr Rect rack{-210, 0, 200, 1040};
    Clip clip;
    clip.add(touchArea(box({-220, 0, 220, 1058})) +
             widgets::slab(rack.width, rack.height, palette::wood, 50).at(rack.centre()) +
             fill(box({rack.x + 12, 12, rack.width - 24, rack.height - 36}, 40), palette::cream));
    // Names count from 1 though the array counts from 0. The centres step down from 100 to 100 +
    // 166 * 5 = 930; a seventh colour would land at 1096, below the foot of the rack at 1040.
    for (std::size_t i = 0; i < colors.size(); ++i)
        clip.add("btn" + std::to_string(i + 1), paintSwatch(colors[i]))
            .scaled(1.08)
            .at(rack.centre().x, 100 + 166.0 * double(i));
    return clip;
}

Clip backgrounds()
{
    constexpr std::array places{scenery::stage, scenery::garden, scenery::candyLand};
    Clip clip(int(places.size()));
    // Shifting a scene by minus the frame's centre puts its middle on the clip's origin. Frames
    // count from 1, in the order of the array.
    for (int frame = 1; const auto place : places)
        clip.add(place(1)).at(scenery::frame.centre() * -1).onFrame(frame++);
    return clip;
}

Clip game()
{
    Clip clip(3);
    clip.add("bg", backgrounds()).stopped();
    // Both clips of a pair start stopped and hidden, so no monster shows or moves until its clip
    // is called for by name.
    for (int number = 1; number <= pairs; ++number) {
        const Model model(number);
        clip.add("idle" + std::to_string(number), model.idle()).stopped().hidden();
        clip.add("dance" + std::to_string(number), model.dancer()).stopped().hidden();
    }
    clip.add("pallette", paintRack());
    clip.add("clrBtn", toolButton(Glyph::Broom, {1, 1}));
    clip.add("playBtn", toolButton(Glyph::Music, {0, 1}));
    clip.add("savebtn", toolButton(Glyph::Camera, {1, 0}));
    clip.add("tapHand", widgets::tappingHand()).hidden();
    clip.add("directionArrow", scribbleHint()).hidden().deaf();
    widgets::addPhotoParts(clip);
    return clip;
}

Sound music()
{
    // Twelve bars of four beats at 120 beats a minute make a loop of 24 seconds, three times the
    // length of a dance.
    return tune(R"(M:4/4
L:1/8
Q:1/4=120
K:C
"C"E2 G2 z2 G2 | "Am"A2 c2 z2 A2 | "C"G2 E2 C2 E2 | "G"D6 z2 | "C"E2 G2 z2 c2 | "F"d2 c2 z2 A2 | "G"G2 A2 G2 D2 |
"C"C6 z2 | "F"A3 c A2 G2 | "C"E3 G E2 C2 | "G"D2 E2 G2 D2 | "C"C6 z2 |])",
                {.lead = Instrument::Pizzicato, .style = Style::Sneaky, .loop = true});
}

void cook(Studio& studio)
{
    Clip clip = game();
    addMusic(studio, clip, "SWFandMusic/Games019_New_Purchase/Music/ColorTheMonstersBG.mp3", music());
    studio.clip("SWFandMusic/Games019_New_Purchase/SWF/ColorTheMonsters", clip);
}

const Recipe recipe{"ColorTheMonsters", cook};
// The page index counts from 0 and models count from 1, so index 0 gives the cover of Model(1).
const Cover covers{"ColoringMonster_games",
                   [](const std::string& button) { return Model(int(pages::pageIndexOf(button)) + 1).cover(); }};
const Cover cover{"Coloring_games", "ColorTheMonsters", [] { return Model(1).cover(); }};

} // namespace
} // namespace studio::coloring::monsters
