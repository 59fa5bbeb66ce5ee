#pragma once

#include "studio/kit/clip/Clip.h"
#include "studio/kit/scenery/Props.h"

/// Places to play in. Each is opaque, measures exactly `frame`, and has a calm middle. A `variant` (0, 1, 2, ...)
/// changes the colours and moves the details, so that two screens need not look alike.
namespace studio::scenery {

/// Wide enough for a 21:9 screen. A 4:3 screen shows the 1440 in its middle.
inline constexpr Rect frame{0, 0, 2560, 1080};
/// The ground or the floor covers everything below this line.
inline constexpr double horizon = 800;
/// Where feet look right.
inline constexpr double ground = 920;

// The country.
Clip meadow(int variant = 0);
Clip garden(int variant = 0);
Clip farm(int variant = 0);
Clip orchard(int variant = 0);
Clip forest(int variant = 0);
/// The water lies in the middle of the ground.
Clip pond(int variant = 0);
Clip campsite(int variant = 0);
Clip campsiteAtNight(int variant = 0);
Clip night(int variant = 0);

// Far away.
Clip jungle(int variant = 0);
Clip beach(int variant = 0);
/// Under water.
Clip sea(int variant = 0);
Clip desert(int variant = 0);
Clip snow(int variant = 0);
Clip space(int variant = 0);
Clip candyLand(int variant = 0);

// The town.
Clip town(int variant = 0);
/// The tarmac runs from y = 810 to y = 1030.
Clip road(int variant = 0);
Clip park(int variant = 0);
Clip fairground(int variant = 0);

// Indoors.
Clip kitchen(int variant = 0);
Clip bakery(int variant = 0);
Clip room(int variant = 0);
Clip bedroom(int variant = 0);
Clip bathroom(int variant = 0);
Clip classroom(int variant = 0);
Clip partyRoom(int variant = 0);
/// A snowy evening in the windows, and a fire in the grate.
Clip winterRoom(int variant = 0);
Clip stage(int variant = 0);

/// While one lives, the places that this thread builds have no sun: for a backdrop that a screen stretches, which
/// would make the sun oval.
class SunlessSky {
public:
    SunlessSky();
    ~SunlessSky();
    SunlessSky(const SunlessSky&) = delete;
    SunlessSky& operator=(const SunlessSky&) = delete;
};

enum class Pattern { Bubbles, Dots, Stripes, Stars, Hearts, Waves, Rays };
/// No place, only a pale wash of the colour with a soft pattern: for screens that a page or a board fills.
Clip backdrop(Color color, Pattern pattern = Pattern::Bubbles);

} // namespace studio::scenery
