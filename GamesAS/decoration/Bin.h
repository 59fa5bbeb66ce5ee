#pragma once

#include "GamesAS/kit/StickerPool.h"
#include "shell/shared/Global.h"

namespace pipkinvale::decoration {

/// The bin of the games that are dressed with stickers, "dustbin1": it waits off the screen on its first frame, and
/// while a placed sticker is moved it comes out at the bottom-left corner, opens its lid over frames 1 to 13 and holds
/// it open there, for reaching frame 14 sends it back; let go, it closes from frame 15 to its last.
inline void bringBin(std::optional<Dustbin>& bin, Scope& owner, const ClipPtr& clip)
{
    constexpr int open = 13;
    constexpr int closing = 15;
    bin.emplace(owner, clip, open, closing, Dustbin::Places{.out = Global::at(0, 1), .parked = Global::at(2, 2)});
}

} // namespace pipkinvale::decoration
