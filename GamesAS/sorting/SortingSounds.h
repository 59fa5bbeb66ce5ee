#pragma once

#include <array>
#include <string>

// The voices and effects that the sorting games share.

namespace pipkinvale::sorting {

inline constexpr const char* sortByCategoryMusic = "SWFandMusic/Sort By Category/Music/";
inline constexpr const char* sortingGamesMusic = "SWFandMusic/Sorting Games/Music/";
inline constexpr const char* matchingGamesMusic = "SWFandMusic/Matching Games/Music/";

inline constexpr std::array zabrinPraise{"awesome!_Zabrin", "excellent!_Zabrin", "good job!_Zabrin",
                                         "superb!_Zabrin",  "well done!_Zabrin", "wonderful!_Zabrin"};
inline constexpr std::array zabrinEncouragement{"have another go!_Zabrin", "you can do it!_Zabrin", "try again!_Zabrin",
                                                "uh oh!_Zabrin", "oops!_Zabrin"};

/// The praise of the matching games, each a file of the shared voices.
inline constexpr std::array matchingPraise{"Awesome", "Amazing",   "Excellent", "Brilliant",
                                           "Bravo",   "Fantastic", "Good_Job"};

/// The wordless sound of a wrong move, in every language.
inline constexpr const char* uhOhSound = "CommonSounds/emotions/UhohLady1.mp3";

/// Zabrin says what a thing is called, as the art's frame label names it.
inline std::string nameByZabrin(const std::string& label)
{
    return "SWFandMusic/Popping Games/Music/" + label + "_Zabrin.mp3";
}

inline std::string sortByCategorySound(const std::string& name)
{
    return sortByCategoryMusic + name + ".mp3";
}

} // namespace pipkinvale::sorting
