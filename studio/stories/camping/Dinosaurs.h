#pragma once

#include "studio/kit/clip/Clip.h"

/// The two little dinosaurs who follow the campers, and their beds.
namespace studio::stories::camping {

enum class Dino { Fern, Puddle };
enum class Mood { Awake, Happy, Yawning, Drowsy, Asleep };

/// Stands on its origin, 420 high, and faces left.
Art dinosaur(Dino dino, Mood mood);
/// Breathes and blinks, for ever.
Clip wakeful(Dino dino);
/// Yawns and nods off, for ever.
Clip sleepy(Dino dino);

/// The floor of the tent, seen from above.
Clip insideTheTent();

// A bed is seen from above, about its middle, and has three layers.

/// The pillow and the inside of the sleeping bag.
Art bedding(Dino dino);
Art dinosaurInBed(Dino dino, Mood mood);
/// The front of the bag, from open at 0 to closed at 1.
Art bagFront(Dino dino, double closed);
/// Where the zip's pull is by then.
Point zipPlace(double closed);
Art zipPull();

/// All of that, with the dinosaur fast asleep.
Clip tuckedIn(Dino dino);

} // namespace studio::stories::camping
