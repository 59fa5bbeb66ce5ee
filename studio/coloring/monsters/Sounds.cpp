// The voices and the dance tunes of the monsters that are coloured.

#include "studio/kit/Recipe.h"

#include <array>
#include <set>

namespace studio::coloring::monsters {
namespace {

using enum Speaker;
using enum Instrument;

const std::string folder = "SWFandMusic/Games019_New_Purchase/Music/";

struct Utterance {
    // Without its ending; cook() adds ".mp3".
    const char* file;
    /// Null blows a raspberry.
    const char* words;
};

struct Singer {
    // The singer's own folder, inside the shared one above.
    const char* folder;
    Speaker speaker;
    std::array<Utterance, 3> voices;
    Instrument lead;
    Style style;
    /// Four bars, which last as long as the dance. All are in the key of the background music, which plays on.
    const char* dance;
    // Most rows leave this out. Three singers name their dance file differently and give it as a
    // last value.
    const char* danceFile = "Playanimation";
};

// Several singers share these words, and are told apart by speaker and pitch.
constexpr const char* eh = "[eh1]?";
constexpr const char* ha = "Ha ha ha!";
constexpr const char* hee = "Hee hee hee!";

// clang-format off
constexpr std::array<Singer, 11> singers{{
    {"Monster10", RoundMonster, {{{"Eh 2", eh}, {"Hehe", hee}, {"Oh 2", "Oh!"}}}, Trumpet, Style::Bouncy,
     R"("C"CE G2 GE G2 | "F"Ac A2 "C"G4 | "C"CE G2 cG E2 | "G"DE D2 "C"C4)"},
    {"Monster8", WobblyMonster, {{{"Eh", eh}, {"Laugh", ha}, {"Eh toungue out square", nullptr}}}, SteelDrum, Style::Island,
     R"("C"e3 g3 e2 | "G"d3 g3 d2 | "F"c2 Ac d2 c2 | "G"dd G2 "C"c4)"},
    {"Monster4", LittleMonster, {{{"eh", eh}, {"Toungue out", nullptr}, {"laugh", hee}}}, Xylophone, Style::Bouncy,
     R"("C"cGEG cGEG | "F"AcAc "C"G2 E2 | "C"cGEG ceg2 | "G"gfed "C"c4)"},
    {"Monster5", Robot, {{{"EEE 2", "[iy1]!"}, {"ae 2", "[ae1]!"}, {"laugh 1", ha}}}, Synth, Style::Bouncy,
     R"("C"CC z E G2 z G | "Am"AA z G E4 | "F"FF z A c2 A2 | "G"GG D2 "C"C4)"},
    {"Monster7", TinyMonster, {{{"laugh", hee}, {"Eh", eh}, {"op", "Hop!"}}}, Piccolo, Style::Folk,
     R"("C"g2 eg c'2 g2 | "F"a2 fa "C"g4 | "C"eg ec "G"df dB | "C"c2 e2 c4)"},
    {"Monster1", LittleMonster, {{{"Tarvik Monster Laugh 2", ha}, {"Tarvik Monster Toungue Sputter 1", nullptr},
                                  {"Tarvik Monster Heh 1", "Hey!"}}}, Glockenspiel, Style::Island,
     R"("C"Gc ec Gc e2 | "F"Ac fc Ac f2 | "C"eg ec "G"d2 G2 | "C"ce ge c4)", "Tarvik Monster Playanimation"},
    {"Monster6", BigMonster, {{{"eh", eh}, {"Laugh", "Ho, ho, ho, ho!"}, {"ooh", "[uw1]!"}}}, Trombone, Style::March,
     R"("C"C2 C2 E2 G,2 | "F"A,2 C2 "C"G,4 | "C"C2 CD E2 G2 | "G"D2 G,2 "C"C4)"},
    {"Monster11", WobblyMonster, {{{"ae 1", "[ae1]!"}, {"Laugh 1", hee}, {"brumo 1", "[b r uw1 m ow0]!"}}}, Banjo, Style::Folk,
     R"("C"EGAG EGAG | "C"c2 A2 G4 | "F"AcAF "C"GEC2 | "G"DEDB, "C"C4)", "PLAY ANIMATION 2"},
    {"Monster2", RoundMonster, {{{"Eh", eh}, {"Laugh", ha}, {"oh", "Oh oh!"}}}, Accordion, Style::Bouncy,
     R"("C"ee e2 ec G2 | "G"dd d2 dB G2 | "F"Ac f2 "C"Gc e2 | "G"dc dg "C"c4)"},
    {"Monster9", BigMonster, {{{"eee", "[iy1]!"}, {"aah", "[aa1]!"}, {"laugh", ha}}}, Saxophone, Style::Island,
     R"("C"G3 E G2 A2 | "C"c3 A G4 | "F"A3 c "G"d2 B2 | "C"cG EG c4)"},
    {"Monster3", TinyMonster, {{{"Playanimation 1", "Whee!"}, {"Toungue Out 1", nullptr}, {"Laugh", hee}}}, Flute, Style::Bouncy,
     R"("C"cdef g2 g2 | "F"a2 c'a "C"g4 | "F"fa f2 "C"eg e2 | "G"dg Bd "C"c4)", "Mirnel Monster Playanimation"},
}};
// clang-format on

void cook(Studio& studio)
{
    // insert() reports whether the speaker is new. The first singer with a speaker keeps the
    // natural height and a later one is raised by 2, so the order of the table decides: Monster10
    // stays as it is and Monster2 goes up. A third singer with the same speaker would get the same
    // 2 and sound like the second.
    std::set<Speaker> taken;
    // The variant moves on only when a raspberry is made: Monster8 gets 4, Monster4 gets 5,
    // Monster1 gets 6 and Monster3 gets 7. A new raspberry placed earlier in the table would
    // change those after it.
    for (int variant = 4; const Singer& singer : singers) {
        // Two monsters with one voice are told apart by its height.
        const double height = taken.insert(singer.speaker).second ? 0 : 2;
        // Monster4's first voice, for example, ends in "Music/Monster4/eh.mp3". The names must
        // match the table letter for letter, capitals and spaces included.
        const std::string own = folder + singer.folder + "/";
        for (const auto& [file, words] : singer.voices)
            studio.sound(own + file + ".mp3",
                         words ? voice(words, singer.speaker).pitched(height) : effect(Effect::Raspberry, variant++));
        // Metre, tempo and key repeat those of the background music, so the two fit when they
        // sound together. Sixteen beats at 120 a minute last eight seconds, as the dancer clip
        // does. The table holds bare bars; the header and the closing bar line are added here.
        studio.sound(own + singer.danceFile + ".mp3",
                     tune(std::string("M:4/4\nL:1/8\nQ:1/4=120\nK:C\n") + singer.dance + " |]",
                          {.lead = singer.lead, .style = singer.style, .foreground = true}));
    }
}

const Recipe recipe{"ColorTheMonsters sounds", cook};

} // namespace
} // namespace studio::coloring::monsters
