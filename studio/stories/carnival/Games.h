#pragma once

#include "studio/stories/Cartoon.h"

/// The four games of the carnival, each as its frame of the story clip holds it.
namespace studio::stories::carnival {

/// Sorting coins, as "bg": the coin stall with its two jars.
Cartoon sortingCoins();
/// Fishing ducks, as "mainMovieClip": the duck pond and the rod.
Cartoon fishingDucks();
/// Whacking moles, as "mainMovieClip": the mole field; the confetti lies beside it in the story clip.
Cartoon whackingMoles();
/// Making cotton candy, as "AllObject": the machine. The rest of the game lies beside it, in `makingCandyParts`.
Cartoon makingCandy();

/// The children of the story clip that the candy game lays out itself, by name.
std::vector<std::pair<std::string, Piece>> makingCandyParts();

} // namespace studio::stories::carnival
