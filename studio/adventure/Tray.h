#pragma once

#include "platform/geometry/Geometry.h"

#include <optional>
#include <vector>

// Where the things that a child moves on a panel wait: on the board, in sight on every screen, clear of the
// character and the skip button, and apart from the picture and from one another.

namespace studio::adventure {

using platform::Point;
using platform::Rect;

/// Every panel measures this, from its origin at the top left.
inline constexpr Rect panelBox{0, 0, 1440, 1080};

/// How the belt shows its panels while it waits at one, in the units of the clips: the sizes that it gives the
/// panel, the character and the skip button, and the boxes by which it measures them.
struct BeltLook {
    /// Fractions of the screen's height.
    double panelHeight = 1.01;
    double characterHeight = 0.35;
    /// The character stands this fraction of its own width from the left edge.
    double characterInset = 0.25;
    /// The character's box at its first frame, by which the belt scales it, and while it waits.
    Rect characterBounds;
    Rect characterWaiting;
    Rect skipBounds;
};

/// The part of a board that the child may use, in the panel's units.
struct Tray {
    /// In sight on every screen.
    Rect area;
    /// Under the character or the skip button on some screen.
    std::vector<Rect> covered;
};

/// The screens from 4:3 to 19.5:9.
Tray trayOn(const Rect& board, const BeltLook& look);

/// How the things fill the tray: in columns from the left, each from the top, or in rows from the top, each from
/// the left.
enum class Filling { Columns, Rows };

/// Where each thing waits, given its box about its own origin, so that each lies whole in the tray's area, clear of
/// what it covers and of `taken`, and `gap` apart from the others. Nothing when they do not all fit.
std::optional<std::vector<Point>> spread(const Tray& tray, const std::vector<Rect>& taken,
                                         const std::vector<Rect>& things, double gap,
                                         Filling filling = Filling::Columns);

/// Where each thing waits, in as few rows as it takes, rows of about one length, each as near the middle as what
/// the tray covers lets it, and the rows as near the middle height. Nothing when they do not all fit.
std::optional<std::vector<Point>> inRows(const Tray& tray, const std::vector<Rect>& things, double gap);

/// Where a picture and its loose pieces lie.
struct PuzzleLayout {
    Point picture;
    std::vector<Point> pieces;
};

/// The picture at the left of the tray, in its middle height, and its pieces in columns to its right; or, where
/// they do not fit so, the picture at the top and its pieces in rows below it. The pieces lie in the middle of what
/// is left, where nothing covers them. Boxes are about their own origins.
std::optional<PuzzleLayout> layOutPuzzle(const Tray& tray, const Rect& picture, const std::vector<Rect>& pieces,
                                         double gap);

} // namespace studio::adventure
