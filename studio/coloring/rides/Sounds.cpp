// The engines and the music of the rides.

#include "studio/kit/Recipe.h"

namespace studio::coloring::rides {
namespace {

using enum Effect;

// The tune is ABC notation, in which line breaks count, so the raw string starts its lines at the
// margin. With eighths as the unit, every bar adds up to 8, as in F2 FF F2 A2; the quoted letters
// are chords.
Sound busTune()
{
    return tune(R"(M:4/4
L:1/8
Q:1/4=116
K:F
"F"F2 FF F2 A2 | "F"c2 A2 F4 | "C"G2 E2 C4 | "F"c2 A2 F2 C2 | "F"F2 FF F2 A2 | "F"c2 A2 F4 | "C"G4 C3 C | "F"F6 z2 |
"Bb"d2 dd d2 f2 | "F"c2 A2 c4 | "C"B2 G2 E2 G2 | "F"F4 z2 C2 |])",
                {.lead = Instrument::Accordion, .style = Style::Bouncy, .loop = true});
}

// Each phrase comes twice, and the bars again add up to eight eighths.
Sound areYouSleeping()
{
    return tune(R"(M:4/4
L:1/8
Q:1/4=92
K:G
"G"G2 A2 B2 G2 | "G"G2 A2 B2 G2 | "G"B2 c2 d4 | "G"B2 c2 d4 | "G"dedc B2 G2 | "G"dedc B2 G2 |
"G"G2 "D"D2 "G"G4 | "G"G2 "D"D2 "G"G4 |])",
                {.lead = Instrument::Celesta, .style = Style::Folk, .loop = true});
}

Sound gallop()
{
    // Three knocks of 0.1 form a group of 0.42, which leaves 0.12 before the next; four groups
    // make 1.68.
    const Sound hoof = drum(Drum::WoodBlock).lasting(0.1);
    return sequence({hoof.pitched(-5), hoof.pitched(-8), hoof.pitched(-3)}, 0).lasting(0.42).repeated(4, 0);
}

void cook(Studio& studio)
{
    // The paths tell the sounds apart: BusEngine.mp3 occurs under both folders, with a different
    // engine in each.
    const std::string folder = "com.brightmoorlabs.download/Games079_NX_Purchase/Music/";
    studio.sound(folder + "WheelsOnTheBusBG.mp3", busTune());
    studio.sound(folder + "AreYouSleeping_Instr.mp3", areYouSleeping());
    studio.sound(folder + "Activities Tune 8.mp3", music::backing(Tune::Space, Instrument::Vibraphone, 2));
    studio.sound(folder + "Activities Tune 6.mp3", music::backing(Tune::Clouds));
    studio.sound(folder + "colorclick.mp3", effect(Bubble, 3));
    studio.sound(folder + "OnColoring.mp3", effect(Squish, 1).with(effect(Sparkle, 4).quieter(5), 0.05));
    studio.sound(folder + "BusStop.mp3", effect(Spray, 1).then(effect(Ding, 1)));
    // The submarine's.
    studio.sound(folder + "BusEngine.mp3", effect(Engine, 3).pitched(-5).with(effect(Bubbles)));
    studio.sound("ExtraSounds/BusEngine.mp3", effect(Engine).pitched(-3));
    studio.sound("ExtraSounds/RocketBurning2.mp3", effect(Rocket, 1));
    studio.sound("ExtraSounds/AeroplanePassingBy4.mp3", effect(Airplane, 1));
    studio.sound("ExtraSounds/HorseGallop2.mp3", gallop());
    studio.sound("ExtraSounds/Moving car Adventure coloring.mp3", effect(Engine, 2).pitched(3));
}

// Hands cook() over under a name; nothing here calls it directly.
const Recipe recipe{"WheelsOnTheBus sounds", cook};

} // namespace
} // namespace studio::coloring::rides
