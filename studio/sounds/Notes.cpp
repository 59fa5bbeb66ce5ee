/*
 * Writes seven piano notes in each of three octaves, with the octave marked in the file's name.
 */
#include "studio/sounds/Table.h"

namespace studio::sounds {
namespace {

/// Three octaves of C major, from middle C up.
void scales(Studio& studio)
{
    constexpr int MiddleC = 60;
    for (const auto& [name, step] : {std::pair{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}}) {
        const std::string capital{name}, small{static_cast<char>(name - 'A' + 'a')};
        // An octave is 12 steps: A is 60 + 9 = 69, then 81 and 93, for "Note A", "Note A+" and "N
        // a++".
        const auto key = [midi = MiddleC + step](int octave) {
            return note(Instrument::Piano, midi + 12 * octave, 0.8);
        };
        fill(studio, "CommonSounds/zz_Games",
             {{"Note " + capital, key(0)}, {"Note " + capital + "+", key(1)}, {"N " + small + "++", key(2)}});
    }
}

const Recipe recipe{"note-sounds", scales};

} // namespace
} // namespace studio::sounds
