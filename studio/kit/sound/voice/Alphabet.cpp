#include "studio/kit/sound/voice/Alphabet.h"

#include <array>
#include <cctype>
#include <stdexcept>

namespace studio::sound {
namespace {

struct Letter {
    const char* name;
    const char* sound;
};

// Some names double a consonant or add a glide, without which a speech recogniser takes them for another letter.
// The synthesiser cannot say a consonant without a vowel, so most sounds end in a short "uh".
constexpr std::array<Letter, 26> Letters{{
    {"ey1 ih0", "ae1"},
    {"b b iy1 y", "b ah1"},
    {"s s iy1", "k ah1"},
    {"d iy1", "d ah1"},
    {"iy1 y", "eh1"},
    {"eh1 f", "f ah1"},
    {"jh iy1 y", "g ah1"},
    {"ey1 ch", "hh ah1"},
    {"ay1", "ih1"},
    {"jh ey1", "jh ah1"},
    {"k hh ey1", "k ah1"},
    {"eh1 l", "l ah1"},
    {"eh1 m", "m ah1"},
    {"eh1 n", "n ah1"},
    {"ow1 ow0", "aa1"},
    {"p iy1", "p ah1"},
    {"k y uw1", "k w ah1"},
    {"aa1 r", "r ah1"},
    {"eh1 s s", "s ah1"},
    {"t iy1", "t ah1"},
    {"y uw1", "ah1"},
    {"v iy1", "v ah1"},
    {"d ah1 b ax0 l y uw0", "w ah1"},
    {"eh1 k s", "ax0 k s"},
    {"w ay1", "y ah1"},
    {"z iy1", "z ah1"},
}};

const Letter& lookUp(char letter)
{
    const int index = std::tolower(static_cast<unsigned char>(letter)) - 'a';
    if (index < 0 || index >= std::ssize(Letters))
        throw std::runtime_error(std::string("'") + letter + "' is not a letter");
    return Letters[index];
}

} // namespace

std::string nameOfLetter(char letter)
{
    return lookUp(letter).name;
}

std::string soundOfLetter(char letter)
{
    return lookUp(letter).sound;
}

} // namespace studio::sound
