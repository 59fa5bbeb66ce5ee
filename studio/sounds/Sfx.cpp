/*
 * Makes the general sound effects from one long table, with a short trombone phrase built
 * separately, and writes them all into one folder. Here recipe carries the function that fills the
 * table directly, as there is just one.
 */
#include "studio/sounds/Table.h"

namespace studio::sounds {
namespace {

using enum Effect;

Sound sadTrombone()
{
    // The phrase is six eighths long, three beats at 110 a minute, so it lasts about 1.6 seconds.
    return tune("M:4/4\nL:1/8\nQ:1/4=110\nK:C\nG ^F F E3 |]",
                {.lead = Instrument::Trombone, .style = Style::Solo, .foreground = true});
}

void sfx(Studio& studio)
{
    // Choose by the sound and not by the name: SfxComputerError4 and SfxBeep4 are both built on
    // Correct, and SfxComputerError14 on PickUp. The place of a call in the chain matters too:
    // SfxElectro5 first repeats the jump three times, and then lays one spin under all three.
    const std::vector<Row> rows{
        {"Sfx pick", effect(PickUp)},
        {"Sfx Plungepop", effect(Pop, 4).with(effect(Bubble, 4), 0.03)},
        {"Sfx stick", effect(Snap)},
        {"Sfx downnew", effect(Whoosh, 2).lasting(0.25).then(effect(Thud, 1).quieter(4), -0.04)},
        {"Sfx wrong", effect(Wrong, 1)},
        {"Sfx4", effect(Correct, 2)},
        {"SfxBeep1", effect(Beep, 1).repeated(2, 0.04)},
        {"SfxBeep3", effect(Beep, 2).with(effect(Coin).quieter(4))},
        {"SfxBeep4", effect(Correct)},
        {"SfxCartoonfall", effect(SlideDown, 2).then(effect(Thud), -0.05)},
        {"SfxCartoonTrombone", sadTrombone()},
        {"SfxComputerError14", effect(PickUp, 1)},
        {"SfxComputerError28", effect(Wrong, 5)},
        {"SfxComputerError3", effect(Wrong, 4)},
        {"SfxComputerError4", effect(Correct, 3)},
        {"SfxComputerError9", effect(Drop).with(effect(Ding, 2).quieter(5), 0.08)},
        {"SfxElectro5", effect(Jump, 3).repeated(3, 0).with(effect(Spin, 3).quieter(6))},
        {"SfxHit5", effect(Hammer)},
        {"SfxHunterWipeFast2", effect(Swish, 1)},
        {"SfxMechanicalPull6", effect(Zip, 3).lasting(0.2).then(effect(Click), -0.03)},
        {"Sfxmouthclick", effect(Tap, 3).quieter(3)},
        {"SfxSwipeDryLeaves1", effect(Whoosh, 1).with(effect(PageTurn))},
        {"SfxSwipeDryLeaves2", effect(Brush, 1).with(effect(PageTurn, 2), 0.2)},
        {"SfxWindChime1", effect(Magic)},
        {"SfxWindChime2", effect(Chime)},
        {"SfxWindChime4", effect(Sparkle)},
        {"SfxWindChime8", effect(Sparkle, 2).with(effect(Ding, 2).quieter(4))},
        {"SfxWindChime11", effect(Chime, 2)},
        {"SfxWindChime16", effect(Chime, 3).with(effect(Whoosh, 2).quieter(8))},
        {"SfxWindChime17", effect(Sparkle, 3).then(effect(Chime, 3), -0.1)},
    };
    fill(studio, "CommonSounds/Sfx", rows);
}

const Recipe recipe{"sfx-sounds", sfx};

} // namespace
} // namespace studio::sounds
