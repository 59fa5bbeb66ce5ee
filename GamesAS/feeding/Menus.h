#pragma once

#include "GamesAS/feeding/FeedingVariant.h"

/// The sets of items that a classic game shares with its newer twin: rows without music and layout.
namespace pipkinvale::feeding::menus {

FeedingVariant shapes();
FeedingVariant fruits();
FeedingVariant desserts();
FeedingVariant vehicles();
FeedingVariant letters();

/// The paths of the voices of these names.
std::vector<std::string> voices(std::vector<std::string> names, const std::string& ending = "");

/// What four monsters say as they leave.
inline const std::array<std::string, monsterCount> bouncyNoises{
    "boing/Boing7.mp3", "actions/ToungeSputter1.mp3", "zz_Games/monster1.mp3", "springs&strings/StringPull3.mp3"};
inline const std::array<std::string, monsterCount> contentNoises{"zz_Games/monster2.mp3", "springs&strings/String1.mp3",
                                                                 "whistle/WhistleDouble2.mp3",
                                                                 "actions/Ahhhh Mouthopen.mp3"};

inline constexpr const char* burp = "actions/Burpnew.mp3";
inline constexpr const char* otherSlurp = "eating/Slurp15.mp3";

} // namespace pipkinvale::feeding::menus
