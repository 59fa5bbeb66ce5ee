/*
 * Looks up a ride's sounds, sizes, tiles and wheels by its number in a table, and gives back a
 * copy.
 */
#include "GamesAS/coloring/ride/Ride.h"

#include <map>

namespace pipkinvale::coloring {

Ride Ride::of(const std::string& suffix)
{
    using enum Tiles;
    // What an entry leaves out keeps the default of the struct: ride 3 names only its sound, so it
    // has strips of ground and hills, a vehicle 0.33 of the screen high, and no turning wheels.
    const std::map<std::string, Ride> rides{
        {"1",
         {.engineSound = "ExtraSounds/BusEngine.mp3",
          .vehicleHeight = 0.4,
          .wheels = 1,
          .stopSound = sound("BusStop")}},
        {"2", {.engineSound = "CommonSounds/vehicle/EngineBoat1.mp3", .vehicleHeight = 0.4}},
        {"3", {.engineSound = "ExtraSounds/RocketBurning2.mp3"}},
        {"4",
         {.engineSound = "ExtraSounds/AeroplanePassingBy4.mp3",
          .ground = WholeAtTop,
          .hills = WholeAtTop,
          .isAirborne = true}},
        {"5", {.engineSound = sound("BusEngine"), .hills = StripAtTop}},
        {"6",
         {.engineSound = "CommonSounds/vehicle/CarEngineStart5.mp3",
          .ground = WholeAtTop,
          .hills = WholeAtTop,
          .wheels = 1}},
        {"7",
         {.engineSound = "ExtraSounds/HorseGallop2.mp3",
          .ground = WholeAtTop,
          .hills = Whole,
          .vehicleHeight = 0.4,
          .wheels = -1,
          .hasHorses = true}},
        {"8", {.engineSound = "ExtraSounds/Moving car Adventure coloring.mp3", .vehicleHeight = 0.4, .wheels = 1}},
    };
    // An empty suffix is looked up as 8, while an unknown one such as 9 falls through to a default
    // Ride.
    const auto found = rides.find(suffix.empty() ? "8" : suffix);
    return found == rides.end() ? Ride{} : found->second;
}

std::string Ride::sound(const std::string& name)
{
    return "com.brightmoorlabs.download/Games079_NX_Purchase/Music/" + name + ".mp3";
}

} // namespace pipkinvale::coloring
