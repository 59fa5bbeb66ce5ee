#pragma once

#include <optional>
#include <string>

namespace studio::sound {

// Both answer in ARPAbet, for either case, and throw for anything but a letter from A to Z.

/// The name of a letter, for the few that the synthesiser says more clearly so than from the letter alone. None for
/// the others.
std::optional<std::string> nameOfLetter(char letter);
std::string soundOfLetter(char letter);

} // namespace studio::sound
