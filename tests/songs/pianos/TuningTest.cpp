/*
 * Measures the usual pitch of each recorded piano note and animal voice and compares it with the
 * note it should be. Both tests walk the same major scale upwards from a lowest MIDI note, and the
 * deviation is recorded as a test property.
 */
#include "studio/kit/sound/signal/Pitch.h"
#include "studio/kit/sound/signal/SoundFile.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace studio::sound {
namespace {

// Semitones above the lowest note; the eighth entry, 12, is the octave.
constexpr int majorScale[]{0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17};
// Hundredths of a semitone.
constexpr double tolerance = 8;

void expectInTune(const std::string& folder, const std::string& stem, int midi)
{
    const Wave wave = readWave(pipkinvale::builtContentFolder() + "/" + folder + "/" + stem + ".mp3");
    // An octave off would be 1200, a perfect match 0. The search from 100 to 1300 Hz holds the
    // whole range asked for, from about 131 (Frog1) to about 1047 (monkey8).
    const double cents = 1200 * std::log2(PitchTrack(wave, 100, 1300).usualHertz() / hertzOf(midi));
    EXPECT_NEAR(cents, 0, tolerance) << stem;
    ::testing::Test::RecordProperty(stem, std::to_string(cents));
}

TEST(PianoTuning, TheNotesAreTheScaleFromMiddleC)
{
    for (int step = 0; const std::string name : {"C", "D", "E", "F", "G", "A", "B", "C+", "D+", "E+", "F+"})
        expectInTune("CommonSounds/zz_Games", "Note " + name, 60 + majorScale[step++]);
}

TEST(PianoTuning, EachAnimalSingsAScaleOfC)
{
    for (const auto& [voice, lowest] :
         {std::pair{"sheep", 60}, {"monkey", 72}, {"cat", 72}, {"Frog", 48}, {"goat", 60}, {"Dog", 60}})
        for (int key = 1; key <= 8; ++key)
            expectInTune("SWFandMusic/Games087_New_Purchase/Music", voice + std::to_string(key),
                         lowest + majorScale[key - 1]);
}

} // namespace
} // namespace studio::sound
