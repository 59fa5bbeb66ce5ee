#pragma once

#include "studio/kit/clip/Clip.h"

namespace studio::shell {

/// The widest screen, about its centre, where the shell puts the origin of a full-screen clip.
inline constexpr Rect wholeScreen{-1280, -540, 2560, 1080};

/// A clip that measures `wholeScreen` on every frame, so that scaling it to the screen's height is exact.
Clip screenClip(int frames = 1);
/// The same, with one of the scenery's places behind everything.
Clip screenClip(const Clip& place, int frames = 1);

/// A clip whose only child is this one, as the root of most clip files is.
Clip holding(const std::string& name, const Piece& child);

/// Art that floats gently for ever. Neighbours take different turns, so that they do not move in step.
Clip floating(const Art& art, int frames, int turn = 0, double height = 6);

/// Adds a text field. The shell writes most texts in black, so the colour is laid over it as a tint.
Placement& addCaption(Clip& clip, const std::string& name, const Rect& box, Color color);
/// White, or ink where white would be too faint.
Color legibleOn(Color background);

} // namespace studio::shell
