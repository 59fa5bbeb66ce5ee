#pragma once

#include "studio/songs/Scene.h"

namespace studio::songs {

/// Under "ExtraSounds/".
inline const std::string folder = "MonsterRhymes_Purchase";

/// The scenes of one song, in the order in which they are staged.
class Show {
public:
    explicit Show(const Score& score) : m_timing(timingOf(score)) {}

    /// The next scene, which lasts for this many lines. One of no lines lasts for the introduction.
    Scene& scene(int lines, const Piece& place);
    /// The song's clip. Throws unless every line has its scene.
    Clip finish(Color ribbon) const;

private:
    Timing m_timing;
    std::size_t m_nextLine = 0;
    std::deque<Scene> m_scenes;
    /// The lyric position at which each scene ends.
    std::vector<int> m_ends;
};

/// Defining one at namespace scope makes the clip and the cover of a song whose score is in the songbook.
struct Rhyme {
    struct Staging {
        /// Of the ribbon behind the words, one of `ribbons`.
        Color ribbon;
        /// The song's hero, shown on its button and during its introduction.
        Art (*emblem)();
        /// What the emblem sounds like.
        const char* sound;
        void (*stage)(Show&);
    };

    Rhyme(const std::string& key, Staging staging, std::source_location where = std::source_location::current());
};

/// Each halfway between dark and light, so that both the white words still to be sung and the black words already sung
/// stand out from it by a contrast of 4.5 to 1 or more.
namespace ribbons {
inline constexpr Color violet = Color::rgb(0x7F5CE7);
inline constexpr Color rose = Color::rgb(0xD33776);
inline constexpr Color ocean = Color::rgb(0x2478C4);
inline constexpr Color rust = Color::rgb(0xC55127);
} // namespace ribbons

} // namespace studio::songs
