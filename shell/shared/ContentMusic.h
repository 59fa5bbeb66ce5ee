#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The music that a game's content clip names, so that the game plays what its recipe wrote: the label of the
/// clip's child "music". Empty where it names none, for a game that plays without music.
std::string musicOf(const Clip& content);

} // namespace pipkinvale
