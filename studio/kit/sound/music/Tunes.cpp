/*
 * Holds a table of looping melodies in ABC notation and turns an entry into a sound. `backingOf`
 * picks the instrument, style, metre, tempo, key and bars; `backing` puts an ABC header in front
 * of the bars and hands the text to `tune`. The short overload fills in the table's own lead,
 * while the long one lets the caller replace it and transpose. The switch has no default, so a
 * value without a case ends in the `logic_error` below it.
 */
#include "studio/kit/sound/Sound.h"

#include <stdexcept>

namespace studio::music {
namespace {

// The texts point at string literals, which outlive any copy of this struct.
struct Backing {
    Instrument lead;
    Style style;
    const char* metre;
    /// In quarter notes a minute.
    int tempo;
    // Supplies the sharps and flats that the bars leave unmarked: in F, a plain B means B flat.
    const char* key;
    // Starts with a line break, which ends the K: line of the header; without it the first notes
    // would run into the key. Lengths count eighths, after the header's L:1/8, and quoted names
    // are chords.
    const char* bars;
};

// All of these were written for Pipkinvale.
Backing backingOf(Tune tune)
{
    using enum Instrument;
    // clang-format off
    switch (tune) {
    // The first bar reads 2+1+1+2+2 = 8 eighths, which fills 4/4. Sixteen such bars are 64
    // quarters, so one round at 120 a minute takes 32 seconds.
    case Tune::Picnic: return {Marimba, Style::Bouncy, "4/4", 120, "C", R"(
        "C"E2 GE c2 G2 | "F"A2 cA "C"G4 | "Dm"F2 AF "C"E2 GE | "G"D2 EF G4 |
        "C"E2 GE c2 G2 | "F"A2 cA "C"G2 E2 | "Dm"FA GF "G"E2 D2 | "C"C6 z2 |
        "F"A2 A2 cB A2 | "C"G2 E2 G4 | "Dm"F2 F2 AG F2 | "G"D2 G2 B4 |
        "C"c2 GE "Am"A2 E2 | "F"FG AB "C"c2 G2 | "Dm"AF DF "G"GF ED | "C"C2 E2 C2 z2 |])"};
    // In the bar that moves from Gm to G, `=B` raises the key's B flat to the third of G major.
    // The mark holds until the bar line, so the last B of that bar is natural too.
    case Tune::Parade: return {Clarinet, Style::March, "4/4", 116, "F", R"(
        "F"F3 C F2 A2 | c3 A F4 | "Bb"B2 d2 "F"c2 A2 | "C"G3 A G2 C2 |
        "F"F3 C F2 A2 | c3 A "Bb"d4 | "F"c2 A2 "C"B2 G2 | "F"F2 FF F2 z2 |
        "Bb"d3 d d2 B2 | "F"c3 c c2 A2 | "Gm"B2 AG "G"=B2 AB | "C"c2 cc c2 C2 |
        "F"F3 G A2 c2 | "Bb"d2 f2 d2 B2 | "F"A2 c2 "C"G2 E2 | "F"F4 z4 |])"};
    // `^c` is the third of the A major chord, which the key of G would leave as C natural.
    case Tune::Train: return {Harmonica, Style::Folk, "4/4", 132, "G", R"(
        "G"DD GG B2 G2 | DD GG B4 | "C"cc BA G2 E2 | "G"D2 G2 D4 |
        "G"DD GG B2 G2 | "Em"EE GG B4 | "A"AA BA ^c2 A2 | "D"d4 z4 |
        "C"e2 c2 e2 c2 | "G"d2 B2 d4 | "Am"cc BA "Em"BB AG | "D"A2 F2 D4 |
        "G"DD GG B2 d2 | "C"e2 dc "G"d2 B2 | "D"AB cA F2 A2 | "G"G4 z4 |])"};
    // B stays flat under Gm and Bb, but the G major bar has a natural third and so needs `=B`.
    case Tune::Kitchen: return {Xylophone, Style::Bouncy, "4/4", 126, "F", R"(
        "F"AG FG A2 C2 | "Gm"BA GA B2 D2 | "C"EF GA B2 G2 | "F"A2 c2 F2 z2 |
        "F"AG FG A2 c2 | "Bb"dc Bc d2 F2 | "C"c2 BG E2 G2 | "F"F2 F2 F2 z2 |
        "Dm"DF AF d2 A2 | "Am"CE AE c2 A2 | "Bb"B2 d2 "G"=B2 d2 | "C"c2 G2 c2 z2 |
        "F"AG FG A2 c2 | "Bb"dc Bc d2 B2 | "C"cB AG E2 C2 | "F"F2 A2 F2 z2 |])"};
    // In `FA z A` the rest falls on the fourth beat and the last A half a beat later. A comma, as
    // in `A,`, puts a note one octave down.
    case Tune::Workshop: return {Pizzicato, Style::Bouncy, "4/4", 112, "D", R"(
        "D"D2 D2 FA z A | "G"B2 B2 "D"AF z2 | "Em"G2 G2 "D"FD z F | "A"E2 A2 A,2 z2 |
        "D"D2 D2 FA z A | "G"B2 d2 "D"AF z2 | "Em"GF EG "A"FE CE | "D"D2 D2 D2 z2 |
        "Bm"B2 FB d2 B2 | "F#m"A2 FA c2 A2 | "G"GA Bc d2 B2 | "A"A2 c2 e2 z2 |
        "D"d2 d2 AF z A | "G"B2 B2 "D"AF z2 | "Em"EF GB "A"A2 C2 | "D"D4 z4 |])"};
    // The tempo counts quarters even in 6/8, where the beat is a dotted quarter: 135 quarters a
    // minute are 90 beats. Sixteen bars of three quarters last 48 * 60 / 135 = 21.3 seconds.
    case Tune::Playground: return {Recorder, Style::Folk, "6/8", 135, "C", R"(
        "C"G2E G2E | "F"A2A "C"G3 | "Dm"F2D F2A | "G"G2F D3 | "C"G2E G2c | "F"A2c "C"G2E | "G"FED G2B, | "C"C3 z3 |
        "F"ABc A2F | "C"GAG E3 | "Dm"FGA F2D | "G"DEF G3 | "C"EFG c2G | "F"ABc "C"G2E | "G"D2G FED | "C"C3 z3 |])"};
    // A sharp ends at the bar line, so `^F` is marked again in each bar where it steps between two
    // Gs.
    case Tune::Circus: return {Accordion, Style::March, "3/4", 168, "C", R"(
        "C"G2 ^F2 G2 | e4 c2 | G2 ^F2 G2 | "G7"d6 | F2 E2 F2 | d4 B2 | A2 ^G2 A2 | "C"G6 |
        "C"G2 ^F2 G2 | e4 c2 | "C7"c2 d2 e2 | "F"f4 A2 | "C"G2 c2 e2 | "G7"d2 A2 B2 | "C"c2 G2 E2 | c2 z4 |
        "F"A2 c2 f2 | A2 c2 f2 | "C"e2 ^d2 e2 | G6 | "G7"B2 d2 f2 | e2 d2 B2 | "C"c2 e2 G2 | c2 z4 |])"};
    // The key of G sharpens a plain F, which gives the D chords their major third without a mark.
    case Tune::Farmyard: return {Banjo, Style::Folk, "4/4", 118, "G", R"(
        "G"GA BG D2 DE | G2 B2 d4 | "C"ed cB c2 E2 | "D"DF AF A4 |
        "G"GA BG D2 DE | G2 B2 "C"e4 | "G"dB GB "D"AF DF | "G"G2 G2 G2 z2 |
        "C"E2 G2 c2 e2 | "G"dB GB d4 | "Em"BG EG B2 G2 | "D"AB AF D4 |
        "G"GA BG d2 B2 | "C"cd ec G2 E2 | "D"DF Ac BA FA | "G"G4 z4 |])"};
    // In `A2 cA z E G2` the rest takes the third beat and E enters half a beat later; the lengths
    // still add up to 2+1+1+1+1+2 = 8.
    case Tune::Jungle: return {Kalimba, Style::Island, "4/4", 108, "Am", R"(
        "Am"A2 cA z E G2 | A2 cA z4 | "G"G2 BG z D E2 | "Am"A2 E2 z4 |
        "Am"A2 cA z c d2 | "C"e2 ge z d c2 | "G"d2 BG z E G2 | "Am"A4 z4 |
        "F"c2 c2 Ac z d | "C"e2 c2 G4 | "G"d2 d2 Bd z e | "Am"c2 A2 E4 |
        "F"A2 cA z c d2 | "C"e2 ge z d c2 | "G"dB GB d2 G2 | "Am"A4 z4 |])"};
    // `A3 c z A F2` starts c on the fourth eighth and the second A on the sixth, both between the
    // beats.
    case Tune::Seaside: return {SteelDrum, Style::Island, "4/4", 116, "F", R"(
        "F"A3 c z A F2 | "Bb"B3 d z B F2 | "C"G3 c z G E2 | "F"FG AF C4 |
        "F"A3 c z A F2 | "Bb"B3 d z f d2 | "C"c2 cB z G E2 | "F"F4 z4 |
        "Bb"dd z d f2 d2 | "F"cc z c A4 | "C"BB z B c2 G2 | "F"AA z B c4 |
        "Bb"dd z d f2 d2 | "F"c3 A z F A2 | "C"G2 GA z G E2 | "F"F4 z4 |])"};
    // The tie in `G6- | G2` makes one note of eight eighths; without it the G would be struck
    // twice. Twenty-four bars of three quarters at 144 a minute last 30 seconds.
    case Tune::Market: return {Accordion, Style::Bouncy, "3/4", 144, "G", R"(
        "G"B3 A G2 | D2 G2 B2 | "Am"c3 B A2 | E6 | "D"F3 G A2 | d2 c2 A2 | "G"B3 A B2 | D6 |
        "G"B3 A G2 | B2 d2 g2 | "C"e3 d c2 | G4 e2 | "G"d2 B2 G2 | "D"A3 G F2 | "G"G6- | G2 z4 |
        "Em"E2 G2 B2 | "C"e4 c2 | "G"d3 c B2 | "D"A6 | "C"E2 G2 c2 | "D"d2 c2 F2 | "G"G6- | G2 z4 |])"};
    case Tune::Race: return {Saxophone, Style::Bouncy, "4/4", 152, "C", R"(
        "C"CE GA c2 AG | E2 G2 z4 | "F"FA cd c2 AF | "C"G2 E2 z4 |
        "G"DG Bd d2 B2 | "F"cA FA c2 A2 | "C"GE CE "G"D2 G2 | "C"C4 z4 |
        "Am"AA z A c2 A2 | "F"FF z F A2 c2 | "C"GG z G E2 G2 | "G"d2 B2 G4 |
        "C"CE GA c2 e2 | "F"dc Ac d2 c2 | "G"BG AB d2 B2 | "C"c4 z4 |])"};
    case Tune::Meadow: return {Flute, Style::Gentle, "3/4", 104, "G", R"(
        "G"D2 G2 A2 | B4 G2 | "C"E2 G2 c2 | "G"B6 | "Am"A3 B c2 | "Em"B2 G2 E2 | "C"E2 F2 G2 | "D"A6 |
        "G"D2 G2 A2 | B4 d2 | "C"e3 d c2 | "G"B4 G2 | "Am"A2 c2 E2 | "D"F2 G2 A2 | "G"G6- | G2 z4 |])"};
    // The last F is tied over the bar line for 8+2 = 10 eighths, and a rest of six eighths fills
    // up the bar.
    case Tune::Painting: return {Vibraphone, Style::Gentle, "4/4", 96, "F", R"(
        "F"A3 G F2 C2 | "Am"E2 A2 c4 | "Bb"d3 c B2 F2 | "F"A6 z2 |
        "Gm"B3 A G2 D2 | "Dm"F2 A2 d4 | "Bb"d2 B2 G2 F2 | "C"G6 z2 |
        "F"A3 G F2 A2 | "Am"c2 e2 c4 | "Bb"d3 e f2 d2 | "F"c4 A4 |
        "Gm"B2 d2 "F"c2 A2 | "C"G3 A G2 E2 | "F"F8- | F2 z6 |])"};
    case Tune::Puzzle: return {Marimba, Style::Gentle, "4/4", 100, "D", R"(
        "D"FA dA F2 A2 | "Bm"FB dB F4 | "G"GB dB G2 B2 | "A"A2 E2 A4 |
        "D"FA dA f2 d2 | "Bm"ed Bd F4 | "Em"GB ed "A"c2 A2 | "D"d4 z4 |
        "G"B2 dB G2 B2 | "D"A2 dA F4 | "Em"G2 BG E2 G2 | "A"EF GB A4 |
        "D"FA dA f2 d2 | "G"ed Bd G4 | "A"Ac ec A2 E2 | "D"D4 z4 |])"};
    // Each half of a 6/8 bar takes three eighths: `C2F A2G` is 2+1 and 2+1.
    case Tune::Storybook: return {Clarinet, Style::Gentle, "6/8", 108, "F", R"(
        "F"C2F A2G | F2A c3 | "Bb"d2c B2d | "F"c3 A3 | "Gm"B2A G2B | "Dm"A2F D3 | "Bb"D2F B2A | "C"G3 z3 |
        "F"C2F A2G | F2A c3 | "Bb"d2e f2d | "F"c3 A3 | "Gm"Bcd "F"c2A | "C"G2A G2E | "F"F6- | F3 z3 |])"};
    case Tune::Snowfall: return {Celesta, Style::Folk, "4/4", 112, "G", R"(
        "G"d2 BG d2 BG | "C"e2 cG e4 | "G"d2 BG "Em"B2 GE | "D"AB cB A4 |
        "G"d2 BG d2 BG | "C"e2 cG e2 g2 | "G"d2 B2 "D"cB AF | "G"G6 z2 |
        "Em"EG BG e2 B2 | "Bm"DF BF d4 | "C"EG cG e2 c2 | "D"d2 c2 B2 A2 |
        "G"B2 dB G2 B2 | "C"c2 ec G2 E2 | "D"D2 F2 A2 c2 | "G"B2 G2 G2 z2 |])"};
    // The E chord is major, so its G is written `^G`: the key of D sharpens only F and C.
    case Tune::Underwater: return {Vibraphone, Style::Lullaby, "6/8", 96, "D", R"(
        "D"F2A d3 | "E"e2B ^G3 | "G"G2B d2B | "D"A6 | "Bm"F2B d3 | "F#m"c2A F3 | "G"GAB d2B | "A"A3 z3 |
        "D"F2A d3 | "E"e2^g e3 | "G"d2B G2B | "D"A3 F3 | "Em"E2G B3 | "A"A2G E3 | "D"D6- | D3 z3 |])"};
    // Eighths alternate with eighth rests, which keeps the notes short without a staccato mark. Dm
    // has no C sharp in its signature, so the A major chords spell theirs out.
    case Tune::Tiptoe: return {Clarinet, Style::Sneaky, "4/4", 108, "Dm", R"(
        "Dm"D z F z A z F z | "Gm"G z B z "Dm"A2 z2 | "Gm"GA BG "Dm"FG AF | "A"E z ^C z A,2 z2 |
        "Dm"D z F z A z d z | "Bb"d z B z "F"A2 z2 | "Gm"BA GF "A"E z ^C z | "Dm"D2 z6 |
        "F"F z A z c2 A z | "C"E z G z c2 G z | "Bb"D z F z B2 d z | "A"^c z A z E2 z2 |
        "Dm"D z F z A z d z | "Gm"d z B z G2 z2 | "A"A^G AB A z ^C z | "Dm"D2 z6 |])"};
    // D, Ab and Bb lie outside C major, hence the written `^f` and `_e`. The melody has twelve
    // bars, or 48 quarters, which last 32.7 seconds at 88 a minute.
    case Tune::Space: return {ElectricPiano, Style::Lullaby, "4/4", 88, "C", R"(
        "C"G4 c2 e2 | "D"d4 A2 ^F2 | "C"G4 e2 g2 | "D"^f6 z2 | "Am"e4 c2 A2 | "Em"B4 G2 E2 | "F"A2 c2 f2 e2 | "G"d6 z2 |
        "Ab"c4 _e2 c2 | "Bb"d4 f2 d2 | "C"e4 c2 G2 | c6 z2 |])"};
    // Sixteen bars of three quarters at 84 a minute last 34.3 seconds.
    case Tune::Bedtime: return {MusicBox, Style::Lullaby, "3/4", 84, "F", R"(
        "F"A4 F2 | C4 F2 | "Bb"D2 F2 B2 | "F"A6 | "Gm"B4 G2 | "Dm"A4 F2 | "Bb"D2 E2 F2 | "C"G6 |
        "F"A4 F2 | c4 A2 | "Bb"B2 d2 B2 | "F"A6 | "Gm"G2 B2 D2 | "C"E2 F2 G2 | "F"F6- | F2 z4 |])"};
    // A small letter lies an octave above its capital, so the sharp of the A chord appears as `^c`
    // in one bar and as `^C` in another.
    case Tune::Castle: return {Oboe, Style::Folk, "6/8", 126, "Dm", R"(
        "Dm"D2A A2G | F2G A3 | "C"G2E C2E | G2A G3 | "Dm"D2A A2c | "F"c2A F2A | "C"GFE C2E | "Dm"D3 z3 |
        "F"A2c f2c | "C"e2c G3 | "Bb"B2d f2d | "A"^c2A E3 | "Dm"DEF A2d | "Gm"d2B G2B | "A"A2G E2^C | "Dm"D3 z3 |])"};
    case Tune::Hopscotch: return {Ocarina, Style::Bouncy, "4/4", 122, "D", R"(
        "D"D2 F2 A2 AA | "G"B2 G2 "D"A4 | "Em"E2 G2 B2 BB | "A"c2 B2 A4 |
        "D"d2 A2 F2 FA | "G"G2 B2 d4 | "A"ce dc A2 E2 | "D"F2 D2 D2 z2 |
        "Bm"FF B2 FF B2 | "G"GG d2 B4 | "Em"EE G2 "A"AB c2 | "D"d2 A2 d2 z2 |])"};
    case Tune::Safari: return {Clarinet, Style::Island, "4/4", 112, "G", R"(
        "G"G3 B z d B2 | "Em"e3 B z G E2 | "C"EG z c e2 c2 | "D"d2 A2 z4 |
        "G"G3 B z d g2 | "Em"e2 dB G4 | "Am"Ac z A "D"F2 D2 | "G"G4 z4 |
        "C"c2 z c eg e2 | "G"d2 z B GB d2 | "D"A2 z F DF A2 | "G"B2 G2 z4 |])"};
    case Tune::Treetops: return {Piccolo, Style::Gentle, "6/8", 114, "C", R"(
        "C"cec G2E | "F"AcA F3 | "C"GcG E2C | "G"D2G B3 | "C"cec G2c | "Am"e2c A3 | "G"Bdc B2G | "C"c3 z3 |
        "Em"B2G B2e | "F"c2A c2f | "C"e2c GEG | "G"d3 z3 | "Am"ecA ecA | "F"cAF A3 | "G"GAB d2B | "C"c3 z3 |])"};
    case Tune::Orchard: return {SteelDrum, Style::Folk, "3/4", 138, "F", R"(
        "F"c2 A2 c2 | f4 c2 | "Bb"d2 B2 d2 | "F"c6 | "Gm"B2 G2 B2 | "F"A2 F2 A2 | "C"G2 E2 G2 | c4 z2 |
        "Dm"d2 A2 d2 | f4 d2 | "Am"e2 c2 A2 | "Bb"B4 d2 | "F"cB A2 F2 | "C"GA B2 E2 | "F"F6- | F2 z4 |])"};
    // Three phrases of four bars, so one round is 48 quarters, or 26.2 seconds at 110 a minute.
    case Tune::Toybox: return {Glockenspiel, Style::March, "4/4", 110, "C", R"(
        "C"c2 cc G2 GG | E2 G2 c4 | "G"d2 dd B2 BB | G2 B2 d4 |
        "C"e2 c2 "F"f2 A2 | "C"G2 c2 "Am"e4 | "Dm"fe dc "G"B2 G2 | "C"c2 cc c2 z2 |
        "F"A2 AA c2 A2 | "C"G2 GG E4 | "G"DE FG B2 d2 | "C"c2 G2 c2 z2 |])"};
    case Tune::Bakery: return {Celesta, Style::Bouncy, "3/4", 132, "G", R"(
        "G"d2 B2 B2 | d2 G2 G2 | "C"E2 G2 c2 | e6 | "D"d2 A2 A2 | d2 F2 F2 | "G"G2 A2 B2 | d6 |
        "Em"e2 B2 B2 | g2 e2 B2 | "Am"c2 e2 c2 | A6 | "G"BA G2 B2 | "D"AG F2 A2 | "G"G2 B2 D2 | G2 z4 |])"};
    // Em sharpens only F, so the B major chord needs `^D` for its third, while the D in the bars
    // on D stays natural.
    case Tune::Stomp: return {Bassoon, Style::March, "4/4", 100, "Em", R"(
        "Em"E2 E2 B,2 B,2 | E2 FG E4 | "D"D2 D2 A,2 A,2 | D2 EF D4 |
        "C"C2 E2 G2 E2 | "G"D2 G2 B4 | "Am"A2 GE "B"F2 B,2 | "Em"E4 z4 |
        "G"G2 G2 DE G2 | "Am"A2 A2 EG A2 | "B"B2 F2 ^D2 B,2 | "Em"E2 E2 E2 z2 |])"};
    // After `^D` a return to plain D within the same bar would need `=D`, since the mark lasts to
    // the bar line.
    case Tune::Wiggle: return {Xylophone, Style::Sneaky, "4/4", 124, "C", R"(
        "C"E^D EG c z G z | "F"A^G Ac f z c z | "C"e z c z G^F GE | "G"D z G z B2 z2 |
        "C"E^D EG c z e z | "F"f z c z A^G AF | "G"G z B z d^c dB | "C"c2 z6 |
        "Am"A z c z e^d ec | "Dm"d z A z F2 z2 | "G"G^F GB d z G z | "C"c z G z C2 z2 |])"};
    case Tune::Campfire: return {Harmonica, Style::Folk, "4/4", 104, "D", R"(
        "D"A,2 D2 F3 E | D2 F2 A4 | "G"B3 A G2 B2 | "D"A4 F4 |
        "Bm"B,2 D2 F3 E | "G"D2 G2 B4 | "D"A2 F2 "A"E3 C | "D"D6 z2 |
        "G"G2 B2 d3 B | "D"A2 F2 D4 | "Em"E2 G2 B3 G | "A"A6 z2 |
        "D"d3 A F2 A2 | "G"B3 G D4 | "A"E2 A2 G2 E2 | "D"D6 z2 |])"};
    // Twenty bars of three quarters make 60 quarters, which last 24 seconds at 150 a minute.
    case Tune::Party: return {Clarinet, Style::Bouncy, "6/8", 150, "F", R"(
        "F"FAc c2A | "Bb"Bdf d3 | "F"c2A FGA | "C"G2E C3 | "F"FAc c2f | "Bb"d2B F2B | "C"cBG E2G | "F"F3 z3 |
        "Dm"A2A d2d | "Am"c2c A3 | "Bb"B2B dcB | "C"c2G c3 | "F"fcA fcA | "Gm"B2d G3 | "C"EFG c2E | "F"F3 z3 |
        "Bb"d3 B3 | "F"c3 A3 | "C"GAB c2C | "F"F3 z3 |])"};
    case Tune::Barn: return {Xylophone, Style::Folk, "4/4", 128, "C", R"(
        "C"GG E2 GG E2 | cB cG E4 | "F"AA F2 AA F2 | "G"GA Bc d4 |
        "C"ee c2 GG E2 | "F"FG Ac A4 | "G"Bd BG DE FD | "C"E2 C2 C2 z2 |
        "Am"A2 ce c2 A2 | "Em"G2 Be B4 | "F"Ac AF "G"GB dB | "C"c2 G2 c2 z2 |])"};
    case Tune::Doodle: return {Vibraphone, Style::Gentle, "4/4", 92, "G", R"(
        "G"B2 d2 B2 AG | "Em"E2 G2 B4 | "Am"c2 e2 c2 BA | "D"F2 A2 d4 |
        "C"e3 c G2 c2 | "G"d3 B G4 | "Am"A2 c2 "D"F2 A2 | "G"G6 z2 |
        "Bm"F2 B2 d3 B | "C"E2 G2 c4 | "G"D2 G2 B2 d2 | "D"A6 z2 |
        "C"c2 e2 g2 e2 | "G"d2 B2 G4 | "D"AB c2 A2 F2 | "G"G6 z2 |])"};
    case Tune::Road: return {SteelGuitar, Style::Bouncy, "4/4", 136, "G", R"(
        "G"B2 B2 dB G2 | D2 G2 B4 | "C"c2 c2 ec G2 | "G"B2 d2 G4 |
        "Em"e2 e2 BG E2 | "Am"A2 c2 e4 | "D"d2 A2 FG A2 | d4 z4 |
        "G"g2 d2 BA G2 | "C"E2 G2 c2 e2 | "D"dc A2 F2 D2 | "G"G2 G2 z4 |])"};
    // The key of D already sharpens C, so `C2E` fits the A major chord without a mark.
    case Tune::Harbour: return {Accordion, Style::Folk, "6/8", 120, "D", R"(
        "D"A2F D2F | A2d A3 | "G"B2G D2G | "D"F2A F3 | "Em"G2E B,2E | "A"C2E A3 | "G"BAG "A"E2C | "D"D3 z3 |
        "Bm"F2B d2B | "F#m"c2A F3 | "G"G2B d2e | "A"c3 A3 | "D"d2A F2A | "G"B2d B2G | "A"A2E GFE | "D"D3 z3 |])"};
    // A bar without a chord name stays on the chord before it, as `e6` does on C.
    case Tune::Clouds: return {Whistle, Style::Gentle, "3/4", 120, "C", R"(
        "C"E2 G2 c2 | e6 | "Em"B2 e2 B2 | G6 | "F"F2 A2 c2 | f4 c2 | "G"d3 c B2 | G6 |
        "Am"A2 c2 e2 | "F"f3 e c2 | "C"e4 G2 | "Dm"A4 d2 | "C"c2 G2 E2 | "G"D2 G2 B2 | "C"c6- | c2 z4 |])"};
    }
    // clang-format on
    throw std::logic_error("unknown tune");
}

} // namespace

Sound backing(Tune tune)
{
    // The tune is looked up here for its lead alone; the other overload looks it up again for the
    // rest.
    return backing(tune, backingOf(tune).lead);
}

// A parameter called `tune` would hide the function of that name, which the last line calls. Tempo
// and style stay those of the table, whichever instrument leads.
Sound backing(Tune which, Instrument lead, int transpose)
{
    const Backing it = backingOf(which);
    // For a 4/4 tune in C at 120, the header lines are M:4/4, L:1/8, Q:1/4=120 and K:C. K: has to
    // come last, because it closes an ABC header.
    const std::string abc =
        std::string("M:") + it.metre + "\nL:1/8\nQ:1/4=" + std::to_string(it.tempo) + "\nK:" + it.key + it.bars;
    // The transposition travels beside the text, which stays in the table's key.
    return tune(abc, {.lead = lead, .style = it.style, .loop = true, .transpose = transpose});
}

} // namespace studio::music
