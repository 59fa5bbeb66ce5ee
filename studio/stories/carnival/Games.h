#pragma once

#include "studio/stories/Cartoon.h"

/// The four games of the carnival, each as its frame of the story clip holds it.
namespace studio::stories::carnival {

/// "bg": the coin stall with its two jars.
Cartoon coinGame();
/// "mainMovieClip": the duck pond and the rod.
Cartoon duckGame();
/// "mainMovieClip": the mole field; the confetti lies beside it in the story clip.
Cartoon moleGame();
/// "AllObject": the cotton candy machine. The rest of the game lies beside it, in `candyParts`.
Cartoon candyGame();

/// The children of the story clip that the candy game lays out itself, by name.
std::vector<std::pair<std::string, Piece>> candyParts();

} // namespace studio::stories::carnival
