#pragma once

#include "studio/kit/cast/Cast.h"
#include "studio/tracing/Board.h"

namespace studio::tracing {

/// What one tracing game is made of.
struct Course {
    std::vector<Item> items;
    std::vector<cast::Member> tracers;
    /// The backgrounds, in the order of their frames.
    std::vector<Clip> places;
    /// What the item clip measures. The game sizes the item by it, and nothing shows outside it.
    platform::Size frame{2560, 1080};
    /// Without a success animation of its own, a traced item only gets a few stars.
    bool celebrates = true;
    /// The frame label of items of several strokes, for the game that goes by it.
    std::string severalStrokesLabel;
};

/// The content clip of a tracing game: six frames of set-up, and then a frame for each item.
Clip tracingClip(const Course& course);

/// For a content button: glyphs side by side, the last still being traced by a monster.
Art tracingCover(const std::vector<Glyph>& glyphs, cast::Member tracer, int firstColor);

} // namespace studio::tracing
