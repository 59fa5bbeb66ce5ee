// The music, effects and voices of the popping games.

#include "studio/sorting/popping/Popping.h"

namespace studio::sorting {
namespace {

using enum Effect;

/// Bubbly and bright, on the marimba.
Sound poppingTune()
{
    // With a unit of an eighth, A2 is a quarter note and each bar must add up to eight, which is
    // why the last one ends in a rest. Sixteen bars of four beats at 126 a minute run for about 30
    // seconds before the loop comes round.
    return tune("M:4/4\nL:1/8\nQ:1/4=126\nK:F\n"
                "\"F\"A2 c2 A2 F2 | \"C\"G2 B2 G2 E2 | \"F\"F2 A2 c2 f2 | \"C\"e4 c4 |"
                "\"Bb\"d2 f2 d2 B2 | \"F\"c2 A2 F2 A2 | \"C\"G2 A2 B2 c2 | \"F\"A4 F4 |"
                "\"F\"c2 c2 d2 c2 | \"Bb\"B2 d2 f4 | \"F\"A2 c2 \"Dm\"d2 f2 | \"C\"e2 d2 c4 |"
                "\"Bb\"d2 B2 \"F\"c2 A2 | \"Gm\"B2 G2 \"C\"A2 G2 | \"C\"E2 G2 c2 B2 | \"F\"F6 z2 |]",
                {.lead = Instrument::Marimba, .style = Style::Island, .loop = true});
}

void cook(Studio& studio)
{
    const std::string folder = poppingFolder + "Music/";
    const auto put = [&](const std::string& name, const Sound& sound) { studio.sound(folder + name + ".mp3", sound); };
    // poppingMusic is already a full path with its ending, so it bypasses put, which would add
    // both again.
    studio.sound(poppingMusic, poppingTune());

    put("MonsterBallonSound1", voice("Hee hee hee!", Speaker::LittleMonster));
    put("MonsterBallonSound2", voice("Whee!", Speaker::TinyMonster));
    put("MonsterBallonSound3", effect(Giggle).then(voice("Again!", Speaker::RoundMonster)));
    put("MonsterBallonSound4", voice("Wow!", Speaker::WobblyMonster));

    put("Pop_asteroids1", effect(Crack).with(effect(Firework), 0.05));
    put("Pop_asteroids2", effect(Thud, 1).with(effect(Sparkle, 1), 0.1));
    put("Pop_asteroids3", effect(Crack, 2).with(effect(Firework, 2), 0.05));
    put("Pop_jellies", effect(Squish).with(effect(Boing, 2).quieter(6), 0.05));
    put("Pop_fruit", effect(Squish, 1).with(effect(Splash, 1).quieter(4), 0.02));
    put("pop_abc", effect(Pop, 2).with(effect(Sparkle).quieter(6), 0.05));

    for (const char* colour : {"red", "orange", "yellow", "green", "blue", "purple", "pink", "brown"}) {
        // The capital goes into a copy, as the literal can't be written to and the file name keeps
        // the small letter: "red" gives red_Zabrin.mp3, which says "Red!".
        std::string word = colour;
        // toupper returns an int, hence the cast.
        word[0] = char(std::toupper(word[0]));
        put(std::string(colour) + "_Zabrin", voice(word + "!"));
    }
}

const Recipe recipe{"popping-sounds", cook};

} // namespace
} // namespace studio::sorting
