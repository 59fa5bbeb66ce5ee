#pragma once

#include "studio/stories/Cartoon.h"

/// The places, the people and the treats of the ice-cream story.
namespace studio::stories::icecream {

inline constexpr cast::Member minty = cast::Minty;
inline constexpr cast::Member sunny = cast::Sunny;
inline constexpr cast::Member driver = cast::Cocoa;
inline constexpr cast::Member coneCustomer = cast::Cherry;
inline constexpr cast::Member sundaeCustomer = cast::Pickle;

inline constexpr int glasses = 4;
inline constexpr int cones = 4;
/// The cone truck has all of them; the sundae truck the first three.
inline constexpr int flavours = 6;
inline constexpr int syrups = 3;
inline constexpr int toppings = 4;

/// A sunny street of shops, with bunting over it.
Clip street(int variant = 0);

/// An ice-cream truck that faces left, 1000 long, standing on its origin, with a hatch on its side.
Art truck(Color body, int variant = 0);
/// The same, with its wheels turning and its body rocking, as it drives.
Clip drivingTruck(Color body, int variant, int frames);

// The treats. Each stands on its origin, unless it says otherwise.

/// A glass for a sundae, about 150 high.
Art glass(int number);
/// A cone, with its rim at the origin and its tip 175 below.
Art cone(int number);
/// A scoop, centred, 130 across.
Art scoop(int flavour);
/// A tub of a flavour, seen from above at a slant, 180 wide.
Art tub(int flavour);
/// A squeezy bottle of syrup, 180 high.
Art syrupBottle(int syrup);
/// Syrup running down over a scoop, whose top is at the origin.
Art drizzle(int syrup);
/// A topping, centred, about 80 across.
Art topping(int number);
/// A plate with a heap of that topping on it, 150 wide, centred.
Art toppingPlate(int number);

Art wallet();
Art banknote();
Art coin();
/// A cloth bag of money, 200 high, tied at its neck.
Art moneyBag();

} // namespace studio::stories::icecream
