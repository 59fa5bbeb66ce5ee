/*
 * Renders sounds to files in a workbench, reads them back and measures their loudness, pitch,
 * length and bytes. The files are numbered by a sound's place in the list given to render, so
 * heard(0) is the first one, and the next render writes over it. Other tests need no rendering:
 * they check how sheet music is read, how misheard words are counted and whether fingerprints
 * differ.
 */
#include "studio/kit/Files.h"
#include "studio/kit/sound/SoundBatch.h"
#include "studio/kit/sound/Workbench.h"
#include "studio/kit/sound/check/WordAccuracy.h"
#include "studio/kit/sound/music/LeadSheet.h"
#include "studio/kit/sound/signal/Level.h"
#include "studio/kit/sound/signal/Pitch.h"
#include "studio/kit/sound/signal/SoundFile.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace studio::sound {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A quarter note lasts half a second.
std::string waltz(const std::string& bars)
{
    // With L:1/4 a plain letter is a quarter, so a full bar lasts 1.5 seconds. K:G sharpens each
    // F, which makes it 66 and not 65.
    return "M:3/4\nL:1/4\nQ:1/4=120\nK:G\n" + bars;
}

class Sounds : public testing::Test {
protected:
    /// Returns how many had to be rendered.
    std::size_t render(const std::vector<Sound>& sounds, const std::string& cache = "cache", int jobs = 2)
    {
        std::vector<SoundOrder> orders;
        for (const Sound& sound : sounds)
            orders.push_back({"orchard", file(orders.size()), sound});
        std::size_t rendered = 0;
        // Counts the calls that report progress. A sound that comes from the cache must cause
        // none.
        renderSounds(orders, {jobs, m_bench.path(cache), [&](std::size_t, std::size_t) { ++rendered; }});
        return rendered;
    }

    std::filesystem::path file(std::size_t index) const { return m_bench.path(std::to_string(index) + ".mp3"); }
    Wave heard(std::size_t index) const { return readWave(file(index)); }

private:
    Workbench m_bench;
};

TEST(Melody, TimesNotesThroughUpbeatsTiesRestsAndRepeats)
{
    // The upbeat D takes 0 to 0.5. G2 follows to 1.5, and the tied F sounds once, from 1.5 to 2.5,
    // across the bar line. After a rest, A starts at 3. The repeat goes back to the bar after the
    // upbeat, at 3.5, and the last G at 6.5 and its rest end the tune at 7.5.
    const LeadSheet sheet = readAbc(waltz("D |: \"G\"G2 F- | \"D\"F z A :| \"G\"G z |]"));

    std::vector<std::tuple<double, double, int>> notes;
    for (const music::TimedNote& note : sheet.melody.notes)
        notes.emplace_back(note.start, note.length, note.midi);
    const decltype(notes) expected{{0, 0.5, 62}, {0.5, 1, 67}, {1.5, 1, 66}, {3, 0.5, 69},
                                   {3.5, 1, 67}, {4.5, 1, 66}, {6, 0.5, 69}, {6.5, 0.5, 67}};
    EXPECT_EQ(notes, expected);
    EXPECT_DOUBLE_EQ(sheet.melody.seconds, 7.5);
    // There are two pulses to a quarter, so pulse 2 falls at 0.5 seconds, right after the upbeat,
    // and pulse 8 at 2 seconds, where the second bar begins.
    EXPECT_EQ(sheet.pulses.at(2).count, 0) << "the accompaniment starts after the upbeat";
    // The remainder drops the octave: 0 is C, so 2 is D.
    EXPECT_EQ(sheet.pulses.at(8).bass % 12, 2) << "and changes to D with the second bar";
}

TEST_F(Sounds, ABadSoundNamesItsRecipeAndSpoilsNoOther)
{
    // Each sound comes with a part of the message it must cause. The first has four quarters in a
    // bar of three, and the third lacks the line for the tempo.
    const std::vector<std::pair<Sound, std::string>> cases{
        {tune(waltz("GAB | GABc | G3 |]")), "Bar"},
        {tune(waltz("\"Gwrong\"GAB | G3 |]")), "chord"},
        {tune("M:3/4\nL:1/4\nK:G\nGAB |]"), "Q:"},
        {tune(waltz("z3 |]")), "no notes"},
        {letter('7'), "not a letter"},
    };
    for (const auto& [bad, reason] : cases) {
        // Without this, the file of an earlier round would still be there and the check below
        // would prove nothing.
        std::filesystem::remove(file(1));
        const std::vector sounds{bad, effect(Effect::Pop)};
        EXPECT_THAT([&] { render(sounds); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("orchard"), HasSubstr(reason))));
        EXPECT_TRUE(std::filesystem::exists(file(1)));
    }
}

TEST_F(Sounds, KindsAreLevelledAndStartAtOnce)
{
    // Three horns at once add up to far more than one, so this tests that a mix is kept below full
    // scale.
    const Sound loud = effect(Effect::Horn);
    render({voice("Well done!"), effect(Effect::Boing), tune(waltz("\"G\"GAB | \"D\"A3 |]")), mix({loud, loud, loud})});

    // In the order of the first three sounds rendered. The mix, at index 3, is only checked for
    // its peak.
    const std::vector levels{VoiceLevel, EffectLevel, MusicLevel};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_NEAR(loudness(heard(i)), levels[i], 1.5) << i;
        // The difference is the silence before the sound begins.
        EXPECT_LT(heard(i).seconds() - heard(i).trimmedStart().seconds(), 0.015) << i;
    }
    EXPECT_LT(heard(3).peak(), 1);
}

TEST_F(Sounds, ALoopDecodesToExactlyItsBarsAndRingsOverItsSeam)
{
    render({tune(waltz("z2 G | A2 B |]"), {.lead = Instrument::Vibraphone, .style = Style::Solo, .loop = true})});

    Wave loop = heard(0);
    // Two bars of 1.5 seconds each. The count must match to the sample, as padding left by the
    // encoder would be heard as a gap at each turn of the loop.
    EXPECT_EQ(loop.samples.size(), samplesIn(3));
    // The tune opens with two quarters of rest, so whatever sounds in its first 0.05 seconds is
    // the last note ringing on over the seam.
    loop.samples.resize(samplesIn(0.05));
    EXPECT_GT(loop.peak(), 0.005);
}

TEST_F(Sounds, NotesAreInTune)
{
    const std::vector<std::pair<Sound, int>> cases{
        {note(Instrument::Piano, 60), 60},
        {note(Instrument::Flute, 79), 79},
        {callOnNote(Animal::Cat, 67), 67},
        {callOnNote(Animal::Cow, 55), 55},
        {note(Instrument::Piano, 60).pitched(7), 67},
    };
    for (const auto& [sound, midi] : cases) {
        render({sound});
        // An octave has 1200 cents and a semitone 100, so the tolerance of 15 is well under a
        // quarter of a semitone. The notes lie between about 196 and 784 hertz, inside the limits
        // given to the track.
        const double cents = 1200 * std::log2(PitchTrack(heard(0), 130, 1000).usualHertz() / hertzOf(midi));
        EXPECT_NEAR(cents, 0, 15) << midi;
    }
}

TEST_F(Sounds, AreCachedAndTheSameHoweverTheWorkIsShared)
{
    const std::vector sounds{voice("{A} is for apple."), letter('B', Speaker::Child), effect(Effect::Splash, 1),
                             jingle(Jingle::Start), jingle(Jingle::Start, 3)};
    EXPECT_EQ(render(sounds, "first", 3), sounds.size());
    std::vector<std::string> bytes;
    for (std::size_t i = 0; i < sounds.size(); ++i)
        bytes.push_back(readFile(file(i)));

    // The second render has to replace the damaged file from the cache, without rendering
    // anything.
    writeFile(file(0), "damaged");
    EXPECT_EQ(render(sounds, "first"), 0u);
    EXPECT_TRUE(readFile(file(0)) == bytes[0]);

    // Backwards, with one job instead of three and with another cache, so that everything is
    // rendered anew. Sound 0 now ends up in file 4, and its bytes must not have changed.
    render({sounds.rbegin(), sounds.rend()}, "second", 1);
    for (std::size_t i = 0; i < sounds.size(); ++i)
        EXPECT_TRUE(readFile(file(sounds.size() - 1 - i)) == bytes[i]) << i;
}

TEST(WordAccuracy, CountsOnlyTheLinesErrorsAfterTheOpening)
{
    const Words opening{"now", "you", "can", "see", "the", "red", "ball"};
    // The spoken name of a letter counts as the letter: "bee" is right for "b".
    const auto same = [](const std::string& word, const std::string& other) {
        return word == other || (word == "b" && other == "bee");
    };
    const auto withOpening = [&](Words rest) {
        Words heard = opening;
        heard.insert(heard.end(), rest.begin(), rest.end());
        return heard;
    };
    struct Case {
        Words line;
        Words heard;
        int errors;
    };
    // "they are ye" for "b" is one wrong word and two extra ones, 3 errors. Gaps in the opening
    // cost nothing, as the fourth case shows. In the last case the line repeats the end of the
    // opening; as nothing follows the opening, all three words count as missing.
    for (const auto& [line, heard, errors] : {
             Case{{"b"}, withOpening({"bee"}), 0},
             Case{{"b"}, withOpening({"they", "are", "ye"}), 3},
             Case{{"g"}, withOpening({"j", "a", "g"}), 2},
             Case{{"b"}, {"now", "you", "see", "red", "bee"}, 0},
             Case{{"b"}, {"now", "you", "can", "see", "the", "red"}, 1},
             Case{{"good", "job"}, withOpening({"good", "jump"}), 1},
             Case{{"good", "job"}, {}, 2},
             Case{{"the", "red", "ball"}, {"now", "you", "can", "see", "the", "red", "ball"}, 3},
         }) {
        const Hearing hearing = hearingOf(opening, line, heard, same);
        EXPECT_EQ(hearing.words, int(line.size()));
        EXPECT_EQ(hearing.errors, errors) << line.front() << ' ' << heard.size();
    }
    // Words and errors are added up separately: 5 errors in 5 words leave an accuracy of 0.
    Hearing all{.words = 4, .errors = 1};
    all += {.words = 1, .errors = 4};
    EXPECT_DOUBLE_EQ(all.accuracy(), 0);
}

TEST(Fingerprint, TellsApartSoundsThatDiffer)
{
    const Sound pop = effect(Effect::Pop), hello = voice("Hello");
    // Neighbours differ in one respect each. The call has the same number as the pop but is
    // another kind of sound, and the joined sounds have the same parts in another relation or
    // order.
    const std::vector sounds{pop,
                             effect(Effect::Pop, 1),
                             call(static_cast<Animal>(Effect::Pop)),
                             pop.pitched(1),
                             pop.quieter(-1),
                             pop.lasting(1),
                             pop.then(hello, 0),
                             pop.with(hello, 0),
                             hello.with(pop),
                             hello,
                             voice("Hello", Speaker::Child),
                             music::backing(Tune::Picnic),
                             music::backing(Tune::Picnic, Instrument::Flute)};
    std::set<std::string> prints;
    for (const Sound& sound : sounds)
        prints.insert(fingerprint(sound));
    // A set keeps equal prints once, so any two that match make it smaller than the list.
    EXPECT_EQ(prints.size(), sounds.size());
}

} // namespace
} // namespace studio::sound
