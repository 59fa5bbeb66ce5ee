#pragma once

#include "studio/kit/clip/Clip.h"
#include "studio/tracing/Alphabet.h"

// The easel on which an item is traced, in the middle of the screen, and what stands beside it.

namespace studio::tracing {

/// The part of the board that can be written on.
inline constexpr Rect paper{-456, -466, 912, 932};

/// One thing to trace.
struct Item {
    /// In its place on the board.
    Glyph glyph;
    /// The board with the empty groove on it, and the picture beside it.
    Clip board;
};

/// Beside it is something whose name starts with the letter, or for x ends in it.
Item letterItem(char letter);
/// Beside it are that many things to count.
Item numberItem(int number);
Item shapeItem(Form form);

} // namespace studio::tracing
