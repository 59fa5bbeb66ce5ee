#include "tests/players/SortingPlayer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

/// Each half goes onto the picture of its kind; the second subject is one that the game loaded itself.
const Player player{{"HalfMatch"}, [](Child& child, const ButtonRecord&) {
                        for (int subject = 1; subject <= 2; ++subject)
                            matchPairsRound(child);
                    }};

} // namespace
} // namespace pipkinvale
