// The splash's jingle, the menu music and the train's whistle.

#include "studio/kit/Recipe.h"

namespace studio::shell {
namespace {

/// Two seconds: the pip lands, and the letters run up the scale.
const char* const jingleTune = R"(M:4/4
L:1/16
Q:1/4=150
K:C
z4 "C"CEGc "G"dBGB d2g2 | "C"c'4 z12 |)";

// Six lines of four bars make 96 beats, about 50 seconds at 116 a minute. The last bar ends on a
// beat's rest, so the loop comes round to the first note in time.
const char* const menuTune = R"(M:4/4
L:1/8
Q:1/4=116
K:F
"F"c2 A2 A2 GA | "Bb"B2 d2 "F"c4 | "F"A2 F2 F2 GA | "C"G2 E2 C4 |
"F"c2 A2 A2 GA | "Bb"B2 d2 f2 d2 | "F"c2 AF "C"G2 E2 | "F"F6 z2 |
"Bb"d2 dd d2 cB | "F"c2 cc c2 BA | "Gm"B2 BB B2 AG | "C"A2 B2 c4 |
"Bb"d2 dd f2 ed | "F"c2 cc f2 c2 | "Gm"B2 G2 "C"E2 G2 | "F"F4 z2 AB |
"F"cA FA cA FA | "Bb"dB FB "F"c4 | "Dm"A2 d2 A2 F2 | "C"G2 c2 G4 |
"F"cA FA cA FA | "Bb"dB FB d2 f2 | "F"c2 A2 "C"B2 G2 | "F"F6 z2 |)";

void cook(Studio& studio)
{
    // A sixteenth lasts 0.1 seconds at this tempo, so the opening `z4` stays silent for 0.4 while
    // the pip falls. The two bars would run for 3.2 seconds, and `lasting(2)` cuts only the
    // written rest after the top c.
    studio.sound("tavvy_music.mp3", tune(jingleTune, {.lead = Instrument::Glockenspiel, .foreground = true})
                                        .with(effect(Effect::SlideDown).lasting(0.3).quieter(6))
                                        .with(effect(Effect::Boing).quieter(3), 0.3)
                                        .lasting(2));
    studio.sound("GVDuvizevudbg.mp3",
                 tune(menuTune, {.lead = Instrument::Marimba, .style = Style::Folk, .loop = true}));
    studio.sound("train whistle.mp3", effect(Effect::TrainWhistle).with(effect(Effect::TrainChug).quieter(6), 0.4));
}

const Recipe recipe{"shell sounds", cook};

} // namespace
} // namespace studio::shell
