#pragma once

#include "studio/stories/Cartoon.h"

/// The places, the people and the things of the camping story.
namespace studio::stories::camping {

inline constexpr cast::Member plum = cast::Plum;
inline constexpr cast::Member mango = cast::Mango;

enum class Hour { Day, Dusk, Night };

/// The clearing by the mountains, with nothing on it.
Clip clearing(Hour hour);
/// The same from nearer by: the grass begins at y = 100, which leaves room for a game.
Clip closeUp(Hour hour);

/// Each wears a hat of their own.
cast::Costume camper(cast::Member member);
cast::Acting shivering();

/// How far the tent is up; each from 0 to 1.
struct Pitch {
    double left = 1;
    double right = 1;
    double top = 1;
    double door = 1;
};

// These stand on their origin.
Art tent(const Pitch& pitch = {}); ///< 720 by 500
Art pennant();
Art peg();
Art lantern();
Art firePit(int logs); ///< 380 wide, with up to seven logs
Clip flames();         ///< 300 high
Clip campfire();

/// The origin is the end of its handle, and its head is 190 above.
Art mallet();
// These are centred.
Art firewood();
/// From raw at 0 to roasted at 1.
Art marshmallow(double roasted);
/// The stick reaches 250 below the marshmallow.
Art marshmallowOnStick(double roasted);

} // namespace studio::stories::camping
