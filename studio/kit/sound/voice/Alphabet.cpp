#include "studio/kit/sound/voice/Alphabet.h"

#include <array>
#include <cctype>
#include <stdexcept>

namespace studio::sound {
namespace {

struct Letter {
    /// Empty for a letter that the synthesiser names well by itself.
    const char* name;
    const char* sound;
};

// A speech recogniser that may hear any words hears most letters best as the synthesiser names them. P and W are
// heard better from their names spelled out, and D is mended where it is said. The synthesiser cannot say a
// consonant without a vowel, so most sounds end in a short "uh".
constexpr std::array<Letter, 26> Letters{{
    {"", "ae1"},
    {"", "b ah1"},
    {"", "k ah1"},
    {"", "d ah1"},
    {"", "eh1"},
    {"", "f ah1"},
    {"", "g ah1"},
    {"", "hh ah1"},
    {"", "ih1"},
    {"", "jh ah1"},
    {"", "k ah1"},
    {"", "l ah1"},
    {"", "m ah1"},
    {"", "n ah1"},
    {"", "aa1"},
    {"p iy1", "p ah1"},
    {"", "k w ah1"},
    {"", "r ah1"},
    {"", "s ah1"},
    {"", "t ah1"},
    {"", "ah1"},
    {"", "v ah1"},
    {"d ah1 b ax0 l y uw0", "w ah1"},
    {"", "ax0 k s"},
    {"", "y ah1"},
    {"", "z ah1"},
}};

const Letter& lookUp(char letter)
{
    const int index = std::tolower(static_cast<unsigned char>(letter)) - 'a';
    if (index < 0 || index >= std::ssize(Letters))
        throw std::runtime_error(std::string("'") + letter + "' is not a letter");
    return Letters[index];
}

} // namespace

std::optional<std::string> nameOfLetter(char letter)
{
    const std::string name = lookUp(letter).name;
    return name.empty() ? std::nullopt : std::optional(name);
}

std::string soundOfLetter(char letter)
{
    return lookUp(letter).sound;
}

} // namespace studio::sound
