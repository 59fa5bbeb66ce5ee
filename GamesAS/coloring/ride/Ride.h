#pragma once

#include <string>

namespace pipkinvale::coloring {

/// One of the eight scenes of WheelsOnTheBus. Sizes are fractions of the screen's height.
struct Ride {
    /// How the tiles of one kind lie.
    enum class Tiles {
        /// A fifth of the screen high and as wide as the screen, ending on their line or hanging from the top.
        Strip,
        StripAtTop,
        /// As high as the screen.
        Whole,
        WholeAtTop,
    };

    std::string engineSound;
    Tiles ground = Tiles::Strip;
    Tiles hills = Tiles::Strip;
    double vehicleHeight = 0.33;
    /// 1 turns "tyre1" and "tyre2" clockwise, -1 the other way, and 0 is for a vehicle without wheels.
    int wheels = 0;
    /// Played as the vehicle slows down. May be empty.
    std::string stopSound;
    bool hasHorses = false;
    /// The hills scroll and the ground does not, and nothing stands on it.
    bool isAirborne = false;

    /// "1" to "8"; without a suffix the eighth. Any other has no engine sound.
    static Ride of(const std::string& suffix);
    /// The path of a sound in the game's own folder.
    static std::string sound(const std::string& name);
};

} // namespace pipkinvale::coloring
