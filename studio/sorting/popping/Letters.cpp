// Bubbles that rise with the letters of the alphabet, or with the digits.

#include "studio/sorting/popping/Popping.h"

namespace studio::sorting {
namespace {

using namespace palette;

constexpr int burstFrames = 15;

/// What a bubble holds: its letter, and a face.
Art character(const std::string& character, Color color)
{
    return rimmed(lettering(character, 250, color), 10).at(0, -28) + cuteFace(80).at(0, 128);
}

Art characterBubble(const std::string& name, Color color)
{
    return widgets::bubble(200) + character(name, color);
}

/// A glint on its first frame, the size that the game gives it, and then the firework.
Clip bubbleBurst()
{
    Clip clip(burstFrames);
    clip.add(fill(circle({}, 11), white.withAlpha(0.9))).onFrame(1).deaf();
    clip.add(firework(230)).from(2).deaf();
    return clip.stopAt(1);
}

Clip bubbleClip(const std::vector<std::string>& characters)
{
    // Every face shares one bubble, which is then painted once for them all rather than once for each character.
    const Piece bubbleOnly = widgets::bubble(200);
    std::vector<Piece> faces;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Clip face;
        face.add(bubbleOnly);
        face.add(character(characters[i], shade(nth(int(i)), 0.15)));
        faces.emplace_back(face);
    }
    Clip bubble;
    bubble.add("bub", Clip::ofFrames(faces));
    bubble.add("blast", bubbleBurst()).hidden().deaf();
    return bubble;
}

/// A background, a bubble and a hand, and nothing else: the bubble is then drawn large.
Clip charactersClip(Clip (*place)(int variant), const std::vector<std::string>& characters)
{
    Clip clip;
    clip.add("bg", backgrounds(place));
    clip.add("bub2_27", bubbleClip(characters)).at(3000, 1600);
    clip.add("tapHand", widgets::tappingHand()).at(960, 540).deaf();
    nameMusic(clip, poppingMusic);
    return clip;
}

std::vector<std::string> alphabet()
{
    std::vector<std::string> letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters.emplace_back(1, letter);
    return letters;
}

/// Zero to nine: the tenth face is the last.
std::vector<std::string> digits()
{
    std::vector<std::string> numbers;
    for (int digit = 0; digit <= 9; ++digit)
        numbers.push_back(std::to_string(digit));
    return numbers;
}

void cook(Studio& studio)
{
    const std::string folder = poppingFolder + "SWF/";
    studio.clip(folder + "Alphabets", charactersClip(scenery::sea, alphabet()));
    studio.clip(folder + "Numbers", charactersClip(scenery::park, digits()));
}

Art trio(const std::vector<std::string>& characters)
{
    return characterBubble(characters[1], shade(nth(1), 0.15)).scaled(0.5).at(-170, 60) +
           characterBubble(characters[2], shade(nth(2), 0.15)).scaled(0.5).at(170, 60) +
           characterBubble(characters[0], shade(nth(0), 0.15)).scaled(0.6).at(0, -40);
}

const Recipe recipe{"letter-bubbles", cook};
const Cover alphabetsCover{"Popping_games", "PopTheABC_Alphabets", [] { return trio(alphabet()); }};
const Cover numbersCover{"Popping_games", "PopTheABC_Numbers", [] { return trio({"1", "2", "3"}); }};

} // namespace
} // namespace studio::sorting
