/*
 * Turns a named jingle into a sound by writing a small tune in ABC notation and handing it to
 * `tune`. `flourishOf` supplies the tempo, style, possible lead instruments and bars, and `jingle`
 * puts the header in front. The bars are all written in C, and the variant decides the lead and
 * the transposition.
 */
#include "studio/kit/sound/Sound.h"

#include <array>
#include <stdexcept>

namespace studio {
namespace {

// Any style but Solo needs chord symbols in the bars, since the accompanists rest until the first
// one.
struct Flourish {
    int tempo;
    Style style;
    std::array<Instrument, 3> leads;
    const char* bars;
};

Flourish flourishOf(Jingle jingle)
{
    using enum Instrument;
    // clang-format off
    switch (jingle) {
    case Jingle::Start:    return {170, Style::Bouncy, {Xylophone, Flute, Marimba}, R"("C"CE GE "G"DG Bd | "C"c2 z2)"};
    case Jingle::Success:  return {190, Style::Solo, {Marimba, Celesta, SteelDrum}, "CEG[Ec]- [Ec]2"};
    case Jingle::Win:      return {180, Style::Bouncy, {Xylophone, Clarinet, SteelDrum},
                                   R"("C"CEGc "F"A2 c2 | "G"BGAB "C"[Ec]4)"};
    case Jingle::Fanfare:  return {140, Style::March, {Trumpet, FrenchHorn, Saxophone},
                                   R"("C"(3GGG c2 "G"(3BBB d2 | "C"[ce]4)"};
    case Jingle::LevelUp:  return {220, Style::Solo, {Vibraphone, Marimba, MusicBox}, "CEGD FAEG | B[Gc]3"};
    case Jingle::Reveal:   return {150, Style::Solo, {Harp, Celesta, Vibraphone}, "C/E/G/B/ d/e/g/b/ [egc']4"};
    case Jingle::Sticker:  return {200, Style::Solo, {Glockenspiel, Kalimba, Celesta}, "GEG[Ec]- [Ec]2"};
    case Jingle::TryAgain: return {150, Style::Solo, {Clarinet, Marimba, Pizzicato}, "G2 E2 FG3"};
    case Jingle::Goodbye:  return {140, Style::Gentle, {Flute, MusicBox, Vibraphone}, R"("F"cAFA "G"G2 D2 | "C"C4)"};
    case Jingle::Lullaby:  return {110, Style::Lullaby, {MusicBox, Celesta, Flute}, R"("C"E2 G2 "G"D2 G2 | "C"c4)"};
    }
    // clang-format on
    throw std::logic_error("unknown jingle");
}

} // namespace

Sound jingle(Jingle jingle, int variant)
{
    constexpr std::array Keys{0, 2, 5, -2, 4};
    const Flourish flourish = flourishOf(jingle);
    // Three leads and five keys have no common factor, so 15 variants pass before a pair returns.
    // Variant 4 takes lead 1 and key entry 4, four semitones up. A negative variant becomes a
    // large unsigned number and still lands within both lists.
    const auto index = static_cast<std::size_t>(variant);
    return tune("M:4/4\nL:1/8\nQ:1/4=" + std::to_string(flourish.tempo) + "\nK:C\n" + flourish.bars + " |]",
                {.lead = flourish.leads[index % flourish.leads.size()],
                 .style = flourish.style,
                 .foreground = true,
                 .transpose = Keys[index % Keys.size()]});
}

} // namespace studio
