#pragma once

#include "GamesAS/stories/moon/Lunaroam_Game.h"
#include "tests/GamesAS/stories/BareStory.h"
#include "tests/players/StoryPlayer.h"

/// The moon story as its host runs it, on a bare story host.
namespace pipkinvale::stories::moon {

inline constexpr int counting = 4;
inline constexpr int dressing = 8;
inline constexpr int lights = 12;
inline constexpr int flight = 16;
inline constexpr int secondCounting = 20;
inline constexpr int flagMaking = 24;
/// The flag planted, as the child made it.
inline constexpr int planted = 25;

struct MoonStory : BareStory {
    using BareStory::BareStory;

    /// Goes on with Next from every step before that frame, and waits for the named part.
    void openAt(int frame, const std::string& part)
    {
        run("Lunaroam_Game", &Lunaroam_Game, "story");
        skipStoryTo(child, frame);
        child.waitFor(part, [part] { return Child::see(part) != nullptr; });
    }
};

} // namespace pipkinvale::stories::moon
