#pragma once

#include "studio/tracing/dots/Subject.h"

/// Ways of coming alive. Subjects that have a front face left.
namespace studio::dots::acts {

/// Rears up twice to call.
Act call();
/// Calls once and then leaps.
Act callAndLeap();
Act leap(int times, double height = 170);
/// Hops away to the left, and back again.
Act hopAbout();
Act walk();
Act waddle();
Act fly();
Act hover();
/// Sounds its horn, leaves on the left and comes back from the right.
Act drive();
Act rock(Flourish flourish = Flourish::Sparkles);
Act somersault();
Act roll();
Act whirl(Flourish flourish = Flourish::Sparkles);
/// Spins about its upright axis.
Act pirouette();
Act jiggle();
Act giggle();
Act dance(Flourish flourish = Flourish::Notes);
/// Swells until it pops, and is whole again.
Act swell();
/// Stays on the spot and leaves the show to its parts.
Act pose(Flourish flourish);

/// For a part: out to one side and back, never past its place of rest.
Move lift(double degrees, int times);

} // namespace studio::dots::acts
