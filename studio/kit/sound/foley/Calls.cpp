/*
 * Makes animal calls from one table, which gives each animal a cry and, where the call repeats, a
 * list of syllables. `callOf` looks the animal up, has a single `Foley` sound the cry once per
 * syllable, scaled in length and pitch, and mixes the results at their start times. `sungCallOf`
 * takes the cry alone, leaves the syllables out and moves it to a given note. Both change copies
 * of the table's values, so an edit to an animal's cry is heard in its plain call and its sung
 * one.
 */
#include "studio/kit/sound/foley/Calls.h"

#include "studio/kit/sound/foley/Foley.h"

#include <algorithm>
#include <stdexcept>

namespace studio::sound {
namespace {

/// One sounding of an animal's cry, with its length and pitch as shares of the usual ones.
struct Syllable {
    // In seconds from the start of the call, and not scaled by `length`.
    double at = 0;
    // Stretches the whole contour, since the curves run over shares of the cry: the Rooster's 5.5
    // turns 0.16 s into 0.88 s.
    double length = 1;
    // Scales the pitch curve only. The resonances stay where they are, so the vowel is kept.
    double pitch = 1;
};

// A cry and the moments to sound it. The default list holds one plain syllable, so an animal given
// just a cry sounds it once, at 0. With an empty list `callOf` would add nothing.
struct Voiceprint {
    Cry cry;
    std::vector<Syllable> syllables{{}};
};

// The values are positional, in the order of the fields of `Cry`, so a new field in the middle of
// that struct would shift every row. Trailing values left out take the defaults of `Cry`. A value
// that matches no case falls out of the switch and throws.
Voiceprint voiceprintOf(Animal animal)
{
    // Level contours that several animals share: `bark` starts at once and dies away, `swell`
    // rises slowly, `chirp` is short and even. Each begins and ends at 0, as the levels written
    // out below do, so that syllables start and stop without a click.
    const Curve bark{0, 1, 1, 0.8, 0.5, 0.2, 0}, swell{0, 0.4, 0.7, 1, 1, 0.8, 0.4, 0}, chirp{0, 1, 1, 0};
    // clang-format off
    switch (animal) {
    // Seconds, pitch, opening, brightness, level, breath, roughness, flutter and its depth, drive; then the syllables.
    case Animal::Bear:
        return {{1.0, {75, 105, 110, 95, 70}, {350, 560, 600, 400}, {800, 1050, 1100, 800}, swell, 0.5, 0.9, 24, 0.5, 2}};
    case Animal::Bee:
        return {{1.2, {200, 235, 215, 250, 225, 240, 205}, 900, 2800, swell, 0.1, 0.05, 7, 0.2, 2}};
    case Animal::Bird:
        // The two empty curves stand for opening and brightness. Without an opening, `Foley::cry`
        // whistles instead of shaping a vowel.
        return {{0.09, {2500, 3900, 4200, 3200}, {}, {}, chirp},
                {{0}, {0.15}, {0.42, 0.6, 1.1}, {0.5, 0.6, 1.1}, {0.58, 0.6, 1.1}, {0.7, 1.8, 0.9}}};
    case Animal::Cat:
        return {{0.85, {480, 660, 760, 750, 680, 580, 470}, {450, 700, 1200, 1300, 1000, 700, 550},
                 {2500, 2800, 2300, 1800, 1400, 1100, 950}, swell}};
    case Animal::Chick:
        return {{0.13, {3300, 3700, 3400, 2400}, {}, {}, chirp}, {{0}, {0.24, 1, 1.04}, {0.48}}};
    case Animal::Cow:
        // The two zeros mean no flutter. They are there to reach the drive of 2 behind them.
        return {{1.4, {100, 125, 148, 155, 153, 148, 132, 98}, {230, 260, 420, 600, 620, 540, 400, 280},
                 {600, 650, 800, 1000, 1020, 900, 780, 650}, swell, 0.06, 0.15, 0, 0, 2}};
    case Animal::Crow:
        return {{0.32, {380, 460, 440, 340}, {1100, 1350, 1100}, {1700, 1900, 1600}, bark, 0.3, 0.8, 70, 0.5, 3},
                {{0}, {0.45, 1.15}}};
    case Animal::Dinosaur:
        return {{1.4, {90, 190, 230, 210, 150, 80}, {400, 800, 850, 700, 400}, {900, 1400, 1500, 1200, 800}, swell,
                 0.5, 0.8, 17, 0.35, 3}};
    case Animal::Dog:
        return {{0.21, {250, 470, 440, 330, 210}, {400, 850, 820, 600, 380}, {850, 1450, 1350, 1050, 800}, bark,
                 0.55, 0.5, 0, 0, 2.5}, {{0}, {0.34, 1.1, 0.96}}};
    case Animal::Dolphin:
        // Five quick clicks of 0.07 s, then the same contour stretched fourfold to 0.28 s.
        return {{0.07, {1900, 3100, 2600}, {}, {}, chirp, 0.2, 0, 90, 0.7},
                {{0}, {0.09}, {0.18, 1, 1.05}, {0.27, 1, 1.1}, {0.36, 1, 1.15}, {0.5, 4, 1.2}}};
    case Animal::Donkey:
        // The high syllables reach 270 * 3.6 = 972 Hz and last 0.42 * 0.7 = 0.294 s, so each runs
        // just into the low one that starts 0.28 s after it.
        return {{0.42, {230, 270, 260, 210}, {700, 850, 650}, {1200, 1350, 1050}, swell, 0.3, 0.45, 0, 0, 3},
                {{0, 0.7, 3.6}, {0.28}, {0.72, 0.7, 3.5}, {1.0, 1.3, 0.92}}};
    case Animal::Duck:
        return {{0.2, {215, 265, 250, 200}, {650, 1150, 1200, 950}, {1200, 1950, 2100, 1900}, bark, 0.12, 0.3, 0, 0, 4},
                {{0}, {0.28, 1, 0.97}, {0.56, 1.2, 0.93}}};
    case Animal::Elephant:
        return {{1.15, {300, 510, 610, 640, 630, 590, 470}, {900, 1400, 1500, 1200}, {2000, 2600, 2700, 2200}, swell,
                 0.25, 0.3, 31, 0.25, 5}};
    case Animal::Frog:
        // Flutter is in hertz, so a shorter syllable gets fewer beats: 42 * 0.2 = 8.4 in a full
        // one, about 4.6 in one of length 0.55.
        return {{0.2, {170, 210, 250}, {450, 600, 650}, {1200, 1700, 2000}, chirp, 0.1, 0.2, 42, 1, 2},
                {{0}, {0.24, 0.55, 1.2}, {0.62}, {0.86, 0.55, 1.2}}};
    case Animal::Goat:
        return {{0.8, {370, 450, 440, 420, 380}, {400, 750, 800, 760}, {1700, 2200, 2250, 2100}, swell, 0.15, 0.25,
                 13, 0.75, 2}};
    case Animal::Goose:
        return {{0.2, {300, 470, 480, 420}, {700, 1000, 800}, {1300, 1600, 1400}, bark, 0.1, 0.2, 0, 0, 4},
                {{0}, {0.33, 1.2, 1.05}}};
    case Animal::Hen:
        return {{0.09, {330, 440, 360}, {500, 900, 700}, {1100, 1500, 1300}, bark, 0.15, 0.3, 0, 0, 2},
                {{0}, {0.19}, {0.38, 1, 1.05}, {0.6, 1, 1.1}, {0.72, 4.5, 1.75}}};
    case Animal::Horse:
        return {{1.35, {620, 1150, 1120, 980, 820, 640, 460, 300}, {900, 1150, 1000, 800, 600},
                 {2300, 2500, 2200, 1800, 1400}, {0, 1, 1, 0.9, 0.8, 0.7, 0.5, 0}, 0.3, 0.3, 11, 0.8, 2}};
    case Animal::Lion:
        return {{1.5, {70, 135, 160, 140, 100, 75, 58}, {320, 620, 750, 650, 450, 330}, {750, 1100, 1250, 1100, 800},
                 {0, 0.7, 1, 1, 0.7, 0.4, 0.2, 0}, 0.8, 1, 28, 0.4, 3}};
    case Animal::Monkey:
        return {{0.16, {380, 560, 600, 480}, {450, 800, 700}, {900, 1400, 1200}, chirp, 0.3, 0.15, 0, 0, 2},
                {{0, 1, 0.7}, {0.23, 1, 0.75}, {0.5, 1.2, 1.5}, {0.73, 1.2, 1.7}, {0.96, 1.3, 1.8}}};
    case Animal::Mouse:
        return {{0.08, {3300, 4500, 4100}, {}, {}, chirp, 0.15}, {{0}, {0.13, 0.8, 1.05}, {0.34, 1.8}}};
    case Animal::Owl:
        // Whistled too, but low: its middle lies far below the 2000 Hz that makes `sungCallOf` go
        // up two octaves.
        return {{0.3, {350, 410, 405, 370}, {}, {}, {0, 1, 0.9, 0.5, 0}, 0.12}, {{0}, {0.48, 0.45}, {0.68, 2.1, 0.97}}};
    case Animal::Parrot:
        return {{0.3, {650, 980, 900, 700}, {1200, 1700, 1400}, {2300, 2900, 2500}, bark, 0.3, 0.6, 60, 0.4, 3},
                {{0}, {0.4, 1.3, 1.1}}};
    case Animal::Pig:
        return {{0.22, {95, 160, 200, 120}, {380, 600, 520, 330}, {750, 1100, 1800, 2100}, chirp, 0.4, 0.7, 40, 0.7, 3},
                {{0}, {0.31, 0.9, 1.1}, {0.6, 1.3, 1.05}}};
    case Animal::Rooster:
        return {{0.16, {520, 640, 650, 640, 610, 520}, {900, 1300, 1250, 900}, {1700, 2200, 2100, 1600},
                 {0, 1, 1, 1, 1, 0.7, 0}, 0.12, 0.2, 0, 0, 4},
                {{0, 1, 0.85}, {0.19, 0.7}, {0.32, 1.5, 1.12}, {0.57, 0.7}, {0.7, 5.5, 1.15}}};
    case Animal::Seal:
        return {{0.24, {260, 380, 350, 280}, {600, 800, 550}, {1100, 1300, 950}, bark, 0.25, 0.35, 0, 0, 3},
                {{0}, {0.32}, {0.64}}};
    case Animal::Sheep:
        return {{0.95, {255, 315, 312, 305, 295, 265}, {380, 860, 920, 900, 800}, {1200, 1650, 1720, 1650},
                 {0, 1, 1, 1, 0.9, 0.7, 0}, 0.12, 0.2, 8.5, 0.65, 2}};
    case Animal::Snake:
        // A breath of 60 mixes the hiss in sixty times as strongly as the whistle, which leaves
        // almost pure hiss. When sung, the breath is cut to 0.4, so that the note can be heard.
        return {{1.1, {5200, 6200, 5600}, {}, {}, swell, 60}};
    case Animal::Tiger:
        return {{1.1, {95, 175, 165, 120, 80}, {450, 850, 800, 500}, {1100, 1650, 1500, 1000}, bark, 0.9, 1, 33, 0.5, 3}};
    case Animal::Turkey:
        return {{0.6, {620, 780, 700, 620, 520}, {700, 1000, 800}, {1400, 1800, 1400}, bark, 0.15, 0.3, 17, 1, 2},
                {{0}, {0.7, 0.9, 0.95}}};
    case Animal::Whale:
        return {{1.8, {170, 230, 420, 470, 380, 260}, {300, 500, 350}, {700, 1000, 750}, swell, 0.03, 0.03, 5, 0.12}};
    case Animal::Wolf:
        return {{1.8, {300, 480, 540, 550, 540, 490, 380}, {750, 560, 520, 500, 400}, {1200, 1000, 950, 900, 800},
                 swell, 0.08, 0.02, 5, 0.08}};
    }
    // clang-format on
    throw std::logic_error("unknown animal");
}

} // namespace

Wave callOf(Animal animal, int variant)
{
    const Voiceprint print = voiceprintOf(animal);
    // One set of dice serves the whole call, so each syllable gets noise of its own. Adding a
    // syllable therefore also changes the noise of those after it.
    Foley foley(variant);
    Wave wave;
    for (const Syllable& syllable : print.syllables) {
        // A fresh copy each time, or the factors would pile up from syllable to syllable.
        Cry cry = print.cry;
        cry.seconds *= syllable.length;
        cry.hertz = cry.hertz.times(syllable.pitch);
        wave.add(foley.cry(cry), syllable.at);
    }
    return wave;
}

Wave sungCallOf(Animal animal, int midi)
{
    Cry cry = voiceprintOf(animal).cry;
    // Judged by the middle of the cry's own pitch, before it is replaced below.
    const bool whistlesHigh = cry.hertz.at(0.5) > 2000;
    // Long enough to hear a pitch, short enough for a note: the Bird's 0.09 s becomes 0.32 s, the
    // Whale's 1.8 s becomes 0.7 s.
    cry.seconds = std::clamp(cry.seconds, 0.32, 0.7);
    // The animal's own melody is dropped. The pitch slides up from 12% below the note, holds it,
    // and sags by 6% at the end. Adding 24 semitones makes four times the frequency.
    cry.hertz = Curve{0.88, 1, 1, 1, 1, 1, 1, 1, 1, 0.94}.times(hertzOf(whistlesHigh ? midi + 24 : midi));
    // Too much grit or flutter would hide the note.
    cry.breath = std::min(cry.breath, 0.4);
    cry.roughness = std::min(cry.roughness, 0.25);
    // A fast flutter is a rattle and is cut harder than a slow bleat: the Bear's 0.5 at 24 Hz
    // drops to 0.15, the Goat's 0.75 at 13 Hz to 0.45.
    cry.flutterDepth = std::min(cry.flutterDepth, cry.flutter > 20 ? 0.15 : 0.45);
    // The bend is this times the depth, so at most 0.45 * 0.02 = 0.9% of the pitch. With the
    // default of 0.09 the Goat's plain call bends by 6.75%, more than a semitone.
    cry.flutterBend = 0.02;
    return Foley(0).cry(cry);
}

} // namespace studio::sound
