#pragma once

#include "studio/kit/clip/Clip.h"

/// The tables, panels and buttons that the birthday's games and scenes share.
namespace studio::stories::birthday {

/// From the floor to the top of a table.
inline constexpr double tableHeight = 210;

/// Stands on the origin, under a cloth with a scalloped hem.
Art table(Color cloth);

/// A column against the screen's right edge. The origin is the middle of its right side.
Art sidePanel(double width, double height, Color color);
/// A square button with a picture.
Art tile(const Art& subject, Color color, double size = 156);
/// At rest on frame 1, and lit up on frame 2.
Clip categoryButton(const Art& subject, Color color);
/// Lit on frame 1 and grey on frame 2. Its origin is its bottom right corner.
Clip tickButton();
/// At rest on frame 1, and pressed on frame 2.
Clip pushButton(const Art& face);

/// Drops into place once, and then rests.
Clip settling(const Piece& piece);
/// Stars fly out of the spot, from that frame on.
void sparkleAt(Clip& clip, Point spot, int frame, double radius = 260);

} // namespace studio::stories::birthday
