#pragma once

#include "shell/shared/Prelude.h"

#include <array>

// What the popping games share: three lanes across the screen, and a first object that waits in the middle under a
// tapping hand until the child bursts it.

namespace pipkinvale::sorting {

/// The centre, left and right lanes, as fractions of the screen's width.
inline constexpr std::array<double, 3> laneFractions{0.5, 0.2, 0.8};

/// A number from 1 to `count` other than `previous`, unless there is nothing else to draw.
int drawAnother(Random& random, int previous, int count);

/// Deals the lanes in groups of three: the first group centre, left and right, every later one each lane once in a
/// fresh order.
class LaneDeck {
public:
    /// The x of the next lane, as a fraction of the screen's width.
    double deal(Random& random);

private:
    std::array<double, 3> m_order = laneFractions;
    std::size_t m_next = 0;
};

/// Raises (or lowers) the object to the middle of the screen in 2 s; there it calls `arrived` and shows the hand on
/// it. The object is then the child's to tap.
void bringToMiddle(Scope& scope, const ClipPtr& object, const ClipPtr& hand, Action arrived);

/// The hint hand that points at the first object: it never catches a touch.
void showTapHand(const ClipPtr& hand, const Node& target);

} // namespace pipkinvale::sorting
