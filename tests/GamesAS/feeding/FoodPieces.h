#pragma once

#include "tests/players/FeedingPlayer.h"

namespace pipkinvale {

/// The piece that the game means for an outline: `name` for `nameTarget`.
inline ClipPtr pieceOf(const ClipPtr& outline)
{
    return outline->parent()->child(outline->name().substr(0, outline->name().rfind("Target")));
}

} // namespace pipkinvale
