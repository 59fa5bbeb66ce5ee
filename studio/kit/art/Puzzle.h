#pragma once

#include "studio/kit/art/Art.h"

namespace studio {

enum class Cut { Straight, Wavy, Jigsaw };

/// All in the whole picture's coordinates, so pieces that share an origin fit together.
struct PuzzlePiece {
    /// It reaches a hair over the cuts, so that no seam shows in the finished picture.
    Art art;
    Path outline;
    /// The middle of its box: `art.at(-centre)` is the piece about its own origin.
    Point centre;
};

/// Cuts a picture into `count` compact pieces of about the same area. Variants (0, 1, 2, ...) lean differently.
std::vector<PuzzlePiece> puzzlePieces(const Art& art, int count, Cut cut = Cut::Wavy, int variant = 0);

} // namespace studio
