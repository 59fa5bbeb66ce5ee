#pragma once

#include "studio/kit/Recipe.h"

namespace studio::sounds {

struct Row {
    /// The file's name, without ".mp3".
    std::string name;
    Sound sound;
};

/// Writes a table of sounds into one folder of the pack.
inline void fill(Studio& studio, const std::string& folder, const std::vector<Row>& rows)
{
    for (const Row& row : rows)
        studio.sound(folder + "/" + row.name + ".mp3", row.sound);
}

} // namespace studio::sounds
