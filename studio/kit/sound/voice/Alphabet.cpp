#include "studio/kit/sound/voice/Alphabet.h"

#include <cctype>
#include <stdexcept>

namespace studio::sound {

std::optional<std::string> nameOfLetter(char letter)
{
    // A speech recogniser that may hear any words hears most letters best as the synthesiser names them. P and W are
    // heard better from their names spelled out, and D is mended where it is said.
    const int lower = std::tolower(static_cast<unsigned char>(letter));
    if (lower < 'a' || lower > 'z')
        throw std::runtime_error(std::string("'") + letter + "' is not a letter");
    switch (lower) {
    case 'p':
        return "p iy1";
    case 'w':
        return "d ah1 b ax0 l y uw0";
    default:
        return std::nullopt;
    }
}

} // namespace studio::sound
