/*
 * Writes the sounds of the buttons, and one spoken request, from a single table.
 */
#include "studio/sounds/Table.h"

namespace studio::sounds {
namespace {

using enum Effect;

void buttons(Studio& studio)
{
    // The slash in the last name puts that file in a VO folder below the others. For the play
    // button, lasting covers the pop and jingle together.
    const std::vector<Row> rows{
        {"GVduvizevud_back button", effect(Drop, 1)},
        {"GVduvizevud_level select", effect(Pop).with(effect(Correct, 1), 0.04)},
        {"GVduvizevud_play button", effect(Pop, 2).with(jingle(Jingle::Success), 0.05).lasting(1.2)},
        {"GVduvizevud_setting button", effect(Bubble, 2)},
        {"VO/Ask a grown up to help you", voice("Ask a grown up to help you.")},
    };
    fill(studio, "SWFandMusic/ButtonSounds", rows);
}

const Recipe recipe{"button-sounds", buttons};

} // namespace
} // namespace studio::sounds
