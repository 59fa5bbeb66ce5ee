#pragma once

#include "studio/kit/Kit.h"

// What the recipes of the sorting and matching games share.

namespace studio::sorting {

inline constexpr const char* sortByCategory = "SWFandMusic/Sort By Category/";
inline constexpr const char* sortingGames = "SWFandMusic/Sorting Games/";
inline constexpr const char* matchingGames = "SWFandMusic/Matching Games/";

/// A picture of the set, the label that the games read off the art and what the voice says.
struct Thing {
    std::string picture;
    std::string label;
    std::string spoken;
};

std::vector<Thing> fruits();
std::vector<Thing> vegetables();
std::vector<Thing> fruitsAndVegetables();

/// The file in which Zabrin says what a thing is called.
inline std::string zabrinSays(const std::string& label)
{
    return "SWFandMusic/Popping Games/Music/" + label + "_Zabrin.mp3";
}

/// One frame for each kind, stopped on the first, each holding its look as `mc`; each frame is labelled with the
/// kind's name where one is given.
Clip kindsHolding(const std::vector<Clip>& looks, const std::vector<std::string>& labels = {});

/// The board of the games in which the child drags each of three options onto its target, by the names that the games
/// find: the targets in a row, each on a shadow, over a tray of the options, with a drag copy and a star.
struct PairBoard {
    /// Each with one frame for each kind.
    Clip target;
    Clip option;
    /// Of the options on the tray only.
    double optionScale = 1;
    double targetSize;
    /// How far below a target's middle its shadow lies, as a share of its size.
    double shadowDrop;
    Color tray;
    std::array<double, 3> across;
};

/// Adds the board to a screen clip.
void addPairBoard(Clip& scene, const PairBoard& board);
/// The content clip of such a game: the scene as "mainAct", the hint hand and the confetti.
Clip pairGame(const Clip& scene);

/// The pieces that every round game of the family has: a hand for the hint, the star of a right drop and the
/// confetti of a won round, all hidden.
void addRoundPieces(Clip& clip, const std::string& handName = "hand");

} // namespace studio::sorting
