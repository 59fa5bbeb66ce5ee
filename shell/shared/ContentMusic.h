#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The music that a game's content clip names, so that the game plays what its recipe wrote: the label of the
/// clip's child "music". Empty where it names none, for a game that plays without music.
std::string musicOf(const Clip& content);
/// Every track that the clip's child "music" names, in order, for a game that picks one of them.
std::vector<std::string> musicChoicesOf(const Clip& content);
/// The loop that plays beside the music, such as the sound of a place: the label of the child "ambience", or empty.
std::string ambienceOf(const Clip& content);

} // namespace pipkinvale
