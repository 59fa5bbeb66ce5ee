/*
 * Makes the sounds that people and monsters utter: eating, feelings, laughs, greetings and other
 * noises of the mouth and hands. Most rows are either a ready effect or a voice with a short text
 * and a speaker, and some mix the two. Every function fills one folder, and cook calls them in any
 * order that suits, as they share nothing.
 */
#include "studio/sounds/Table.h"

namespace studio::sounds {
namespace {

using enum Effect;
using enum Speaker;

/// One syllable four times over, each a little lower.
Sound laughter(const std::string& syllable, Speaker speaker)
{
    // The cut comes before the bursts are joined, so the pace is the same for every speaker: four
    // of 0.19 seconds with three gaps of 0.01 make about 0.79 seconds.
    const auto burst = [&](double height) { return voice(syllable, speaker).pitched(height).lasting(0.19); };
    return sequence({burst(3), burst(2), burst(1), burst(0)}, 0.01);
}

void actions(Studio& studio)
{
    const std::vector<Row> rows{
        {"Ahhhh Mouthopen", voice("[aa1]!", RoundMonster).pitched(-3)},
        {"Burpnew", effect(Burp)},
        {"ClapSingle4", drum(Drum::Clap)},
        {"Tongue Sputter", effect(Raspberry)},
        {"ToungeSputter1", effect(Raspberry, 3)},
    };
    // The rhyme sounds add a file to this folder as well, so a new name must be free there too.
    fill(studio, "CommonSounds/actions", rows);
}

void eating(Studio& studio)
{
    const std::vector<Row> rows{
        {"Burp2", effect(Burp, 2)}, {"Chew1", effect(Chew)},
        {"Chew3", effect(Crunch)},  {"EatingSwallowing1", effect(Chew, 1).then(effect(Gulp))},
        {"Slurp15", effect(Slurp)}, {"Slurp16", effect(Slurp, 2)},
    };
    fill(studio, "CommonSounds/eating", rows);
}

void emotions(Studio& studio)
{
    // Text in square brackets gives phonemes in place of spelling, with a digit for the stress: [y
    // ih0 p iy1] is "yippee" with its weight on the second syllable.
    const std::vector<Row> rows{
        {"Cheerkids1", effect(Cheer).with(voice("Hooray!", Child).quieter(4), 0.1)},
        {"Cheerkids2", effect(Cheer, 1).with(voice("Yay!", Child).quieter(4), 0.1)},
        {"AhhaBoy1", voice("Aha!", Child)},
        {"HmmmMan1", voice("Yum!", Man)},
        {"OuchBoy1", voice("Ouch!", Child)},
        {"UhohBaby1", voice("Uh oh!", Child).pitched(2)},
        {"UhohLady1", voice("Uh oh!", Narrator).pitched(-1)},
        {"WooHooCartoon3", voice("[w uw0 hh uw1]!", TinyMonster)},
        {"YipeeBaby2", voice("[y ih0 p iy1]!", SmallAnimal)},
        {"YipeeGirl1", voice("[y ih0 p iy1]!", Child)},
        {"YipeeMan1", voice("[y ih0 p iy1]!", Man)},
    };
    fill(studio, "CommonSounds/emotions", rows);
}

void laughs(Studio& studio)
{
    // LaughBoy7, LaughMan1 and LaughMan10 use the same syllable and differ in the speaker alone.
    const std::vector<Row> rows{
        {"hohoho", voice("Ho, ho, ho!", BigMonster)},
        {"LaughBoy1", effect(Giggle)},
        {"LaughBoy3", effect(Giggle, 2)},
        {"LaughBoy7", laughter("[hh aa1]", Child)},
        {"LaughCartoon3", effect(Giggle, 9)},
        {"LaughMan1", laughter("[hh aa1]", Man)},
        {"LaughMan7", laughter("[hh eh1]", Man)},
        {"LaughMan9", laughter("[hh uw1]", RoundMonster)},
        {"LaughMan10", laughter("[hh aa1]", BigAnimal)},
    };
    fill(studio, "CommonSounds/laugh", rows);
}

void greetings(Studio& studio)
{
    const std::vector<Row> rows{
        {"HelloBoy6", voice("Hello!", Child)},
        {"HelloLady2", voice("Hello!")},
    };
    fill(studio, "CommonSounds/vocals", rows);
}

void cook(Studio& studio)
{
    actions(studio);
    eating(studio);
    emotions(studio);
    laughs(studio);
    greetings(studio);
}

const Recipe recipe{"people-sounds", cook};

} // namespace
} // namespace studio::sounds
