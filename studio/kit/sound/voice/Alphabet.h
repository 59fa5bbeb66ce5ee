#pragma once

#include <optional>
#include <string>

namespace studio::sound {

/// The name of a letter in ARPAbet, for the few that the synthesiser says more clearly so than from the letter alone.
/// None for the others. For either case; it throws for anything but a letter from A to Z.
std::optional<std::string> nameOfLetter(char letter);

} // namespace studio::sound
