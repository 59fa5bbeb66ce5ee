#pragma once

#include <string>

namespace studio::sound {

// Both answer in ARPAbet, for either case, and throw for anything but a letter from A to Z.
std::string nameOfLetter(char letter);
std::string soundOfLetter(char letter);

} // namespace studio::sound
