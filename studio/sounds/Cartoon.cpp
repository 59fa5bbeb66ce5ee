/*
 * Makes the comic effects: boings, springs, whistles, switches, a few signals and the sounds of
 * the activities. Each group has its own function and its own folder, and cook calls them in turn.
 * The groups share no state, so their order is free. Longer sounds are chained from short ones,
 * where each call works on all that stands before it in the chain.
 */
#include "studio/sounds/Table.h"

namespace studio::sounds {
namespace {

using enum Effect;

void boings(Studio& studio)
{
    // Names and variants are numbered separately: Boing7 is variant 3 and Boing13 is variant 8. A
    // changed variant therefore alters the sound and leaves the path alone.
    const std::vector<Row> rows{
        {"Boing1", effect(Boing)},
        {"Boing3", effect(Boing, 1)},
        {"Boing5", effect(Boing, 2)},
        {"Boing7", effect(Boing, 3)},
        {"Boing12", effect(Boing, 4)},
        {"Boing13", effect(Boing, 8)},
        {"Boing15", effect(Boing, 9)},
        {"Boing18", effect(Boing, 11).then(effect(Boing, 6), -0.2)},
        {"boing hit3", effect(Thud, 3).with(effect(Boing, 5), 0.04)},
    };
    fill(studio, "CommonSounds/boing", rows);
}

void springs(Studio& studio)
{
    // In StringPull3 the cut to 0.35 seconds applies to the creak alone, because the boing joins
    // the chain after it. The rise of 5 is inside the brackets of then, so it touches only the
    // boing.
    const std::vector<Row> rows{
        {"SpringDouble1", effect(Jump).then(effect(Jump, 3), 0.03)},
        {"String1", note(Instrument::Banjo, 55, 0.4).with(effect(Boing, 10).quieter(4))},
        {"StringPull3", effect(Creak, 9).lasting(0.35).then(effect(Boing, 1).pitched(5), -0.05)},
    };
    fill(studio, "CommonSounds/springs&strings", rows);
}

void whistles(Studio& studio)
{
    // A negative gap lets the second slide begin before the first has ended, so Whistle8 turns
    // from up to down without a pause, while Whistle19 leaves 0.05 seconds between them.
    const std::vector<Row> rows{
        {"Whistle2", effect(SlideDown)},
        {"Whistle7", effect(SlideUp, 2)},
        {"Whistle8", effect(SlideUp, 1).then(effect(SlideDown, 1), -0.05)},
        {"Whistle18", effect(SlideDown, 3)},
        {"Whistle19", effect(SlideUp, 3).then(effect(SlideDown, 5), 0.05)},
        {"WhistleDouble1", effect(SlideUp, 7).repeated(2, 0.02)},
        {"WhistleDouble2", effect(SlideUp, 1).then(effect(SlideDown, 4))},
        {"WhistleDouble4", effect(Whistle, 1).repeated(2, 0.04)},
        {"WhistleLowPitch7", effect(SlideUp).pitched(-9)},
        {"WhistleShort1", effect(SlideUp, 4).pitched(3)},
        {"WhistleShort2", effect(SlideDown, 7).pitched(3)},
        {"WhistleShort3", effect(Whistle, 4)},
        {"WhistleShort11", effect(SlideUp, 1)},
    };
    fill(studio, "CommonSounds/whistle", rows);
}

void switches(Studio& studio)
{
    const std::vector<Row> rows{
        {"Switch5", effect(Click, 2)},
        {"Switch8", effect(Click)},
        {"Switch13", effect(TickTock, 3).lasting(0.5)},
    };
    fill(studio, "CommonSounds/switch", rows);
}

void extras(Studio& studio)
{
    const std::vector<Row> rows{
        {"Ding1", effect(Ding)},
        {"Wrong1", effect(Wrong, 2)},
        {"Wrong3", effect(Wrong)},
    };
    fill(studio, "CommonSounds/xtra", rows);
}

void activities(Studio& studio)
{
    // In victorySound the cheer comes in 0.3 seconds from the start of the whole, not after the
    // second jingle, since with counts from the beginning of what it is mixed into. The last two
    // rows are backing tunes rather than effects.
    const std::vector<Row> rows{
        {"victorySound", jingle(Jingle::Fanfare).then(jingle(Jingle::Win), -0.6).with(effect(Cheer).quieter(3), 0.3)},
        {"whackdown", effect(Jump, 2).then(effect(Drop, 2), -0.05)},
        {"11_SfxWindChime3 - twinkle", effect(Sparkle, 1).with(effect(Chime, 1).quieter(3), 0.05)},
        {"win", effect(Jump, 1)},
        {"Wrong", effect(Wrong, 6)},
        {"Activities Tune 4", music::backing(Tune::Harbour)},
        {"Rhyme 10 BG", music::backing(Tune::Road)},
    };
    fill(studio, "CommonSounds/y_activities", rows);
}

void cook(Studio& studio)
{
    boings(studio);
    springs(studio);
    whistles(studio);
    switches(studio);
    extras(studio);
    activities(studio);
}

const Recipe recipe{"cartoon-sounds", cook};

} // namespace
} // namespace studio::sounds
