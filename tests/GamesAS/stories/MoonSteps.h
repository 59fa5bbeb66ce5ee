#pragma once

#include "GamesAS/stories/moon/CollectStars.h"
#include "GamesAS/stories/moon/DragDrop_Sets.h"
#include "GamesAS/stories/moon/Dressup.h"
#include "GamesAS/stories/moon/Flag_Decoration.h"
#include "GamesAS/stories/moon/Lunaroam_Game.h"
#include "GamesAS/stories/moon/MemoryGame.h"
#include "tests/GamesAS/stories/BareStory.h"
#include "tests/GamesAS/stories/StoryFrames.h"
#include "tests/players/StoryPlayer.h"

/// The moon story as its host runs it, on a bare story host.
namespace pipkinvale::stories::moon {

struct MoonStory : BareStory {
    using BareStory::BareStory;

    /// Goes on with Next from every step before that frame, and waits for the named part.
    void openAt(int frame, const std::string& part)
    {
        run("Lunaroam_Game", &Lunaroam_Game, "story");
        skipStoryTo(child, frame);
        child.waitFor(part, [part] { return Child::see(part) != nullptr; });
    }

    /// The frames of the steps, as the game's own table has them.
    const Story table = Lunaroam_Game();
    const int counting = framesOf<DragDrop_Sets>(table).at(0);
    const int dressing = framesOf<Dressup>(table).at(0);
    const int lights = framesOf<MemoryGame>(table).at(0);
    const int flight = framesOf<CollectStars>(table).at(0);
    const int secondCounting = framesOf<DragDrop_Sets>(table).at(1);
    const int flagMaking = framesOf<Flag_Decoration>(table).at(0);
};

} // namespace pipkinvale::stories::moon
