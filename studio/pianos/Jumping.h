#pragma once

#include "studio/pianos/Puppet.h"

namespace studio::pianos {

/// The top of the keyboard, in a place that is drawn as the scenery's are.
inline constexpr double keyboardTop = 716;

/// The look of a piano whose keys throw figures into the air.
struct JumpingLook {
    Clip place;
    Color casing;
    /// Laid along the lid, about the middle of its top edge.
    Art trim;
    std::vector<Color> keys;
    std::function<Art(int key)> emblem;
    /// In the order of their calls.
    std::vector<Character> ofOddKeys;
    std::vector<Character> ofEvenKeys;
    /// The box by which the game sizes a figure; the wider, the smaller the figure comes out.
    double figureBox = 270;
    /// The box is a part of its own, which the game makes clear.
    bool namesFigureBox = false;
};

Clip jumpingPiano(const JumpingLook& look);

} // namespace studio::pianos
