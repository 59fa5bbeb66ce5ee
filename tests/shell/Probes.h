#pragma once

#include "services/providers/Providers.h"
#include "shell/shared/GameRegistry.h"

#include <set>

namespace pipkinvale {

/// Stands in for the content and the outside services, and notes what the shell asks of them.
struct Probes {
    /// The calls that content has had, such as "setHome 3".
    std::vector<std::string> calls;
    /// The names of the analytics events.
    std::vector<std::string> events;
    /// The remote switches that are on.
    std::set<std::string> flags;
    bool failsToStart = false;
    /// Tells the shell that the music of the song has ended.
    Action endSong;

    bool showsTopBanner = false;
    bool showsBottomBanner = false;
    int interstitialsShown = 0;
    /// Closes the interstitial that is on show.
    Action dismissInterstitial;

    GameRegistry games();
    Providers providers();
};

} // namespace pipkinvale
