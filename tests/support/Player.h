#pragma once

#include "shell/catalogue/Catalogue.h"
#include "tests/support/Child.h"

namespace pipkinvale {

/// Knows how to finish a round or more of some games by touches alone. Defining one at namespace scope under
/// tests/players/ is all it takes for the tests, the tour and the monkey to use it.
class Player {
public:
    /// Starts with the content open. It throws Stuck unless it saw the game answer as it should, and may end
    /// with the content still open or back on the category screen.
    using Play = std::function<void(Child& child, const ButtonRecord& record)>;

    /// Each name is a game's class, or a category key for content that has no class: songs and lessons.
    Player(const std::vector<std::string>& names, const Play& play);

    /// Throws Stuck when nobody knows that content.
    static void play(Child& child, const ButtonRecord& record);
};

/// Waits for the shared victory clip, and then for it to go.
void watchVictory(Child& child);

} // namespace pipkinvale
