#pragma once

#include <string>
#include <vector>

namespace pipkinvale {

struct Song {
    /// Its button key in the catalogue.
    std::string name;
    /// Without its extension.
    std::string musicPath;
    /// Start seconds, end seconds and a line, over and over, with "$" between all of them.
    std::string lyrics;
};

/// The music and the timed lyrics of each song, as "practice.xml" lists them.
class SongList {
public:
    /// Pairs the SWF and LYRICS elements by position; one without a partner is left out. Throws ParseError.
    static SongList parse(std::string_view xml);

    /// The first of that name, or null.
    const Song* find(const std::string& name) const;

private:
    std::vector<Song> m_songs;
};

} // namespace pipkinvale
