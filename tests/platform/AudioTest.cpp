/*
 * Tests sound on two levels. The mixer is driven through the loop's clock to see when sounds end,
 * what their callbacks may do and what is logged; a Blend is rendered directly to inspect the
 * samples. Both play MP3 tones that the fixture encodes into storage, and for the blend, listen
 * collects one side of the output and strayFromTone measures it against the ideal sine.
 */
#include "platform/audio/Blend.h"
#include "tests/platform/StageFixture.h"

#include <malloc.h>
#include <sndfile.h>

namespace platform {
namespace {

using namespace ::testing;

/// Fits 400 ms a whole number of times, so that a tone of that length loops smoothly.
constexpr double pitch = 250;

class Audio : public StageFixture {
protected:
    /// An MP3 of a tone at half the full level; in stereo, on the left only.
    static FileRef tone(const std::string& name, Duration length = 400ms, int rate = 44100, int sides = 1)
    {
        const auto count = std::size_t(std::lround(length / 1s * rate));
        std::vector<float> samples(count * std::size_t(sides));
        // Samples of the sides alternate, so stepping by the number of sides fills the left one
        // and leaves the right at zero. At 400 ms and 44100 Hz there are 17640 steps.
        for (std::size_t i = 0; i < count; ++i)
            samples[i * std::size_t(sides)] = float(0.5 * std::sin(2 * pi * pitch * double(i) / rate));

        const FileRef file{Root::Storage, name};
        // The empty file gives pathOf something to locate; libsndfile then writes the tone over
        // it.
        files().write(file, "");
        SF_INFO info{.samplerate = rate, .channels = sides, .format = SF_FORMAT_MPEG | int(SF_FORMAT_MPEG_LAYER_III)};
        SNDFILE* out = sf_open(pathOf(file).c_str(), SFM_WRITE, &info);
        sf_writef_float(out, samples.data(), sf_count_t(count));
        sf_close(out);
        return file;
    }

    static std::string pathOf(const FileRef& file) { return files().locate(file).value(); }

    /// One side of all that the blend has left to play, from -1 to 1.
    std::vector<double> listen(std::size_t side = 0)
    {
        std::vector<double> levels;
        // The limit of ten seconds ends the loop even if a sound never falls silent.
        while (!blend.isSilent() && levels.size() < 10 * Blend::sampleRate)
            levels.push_back(blend.render(1)[side] / 32767.0);
        return levels;
    }

    /// How far the levels stray, at worst, from the unbroken tone.
    static double strayFromTone(const std::vector<double>& levels)
    {
        double worst = 0;
        // Leaves out the last four levels. Adding to i rather than subtracting from the size keeps
        // a list shorter than that from wrapping round; it gives 0. The tone is taken to start at
        // phase zero and to be rendered at 44100 Hz.
        for (std::size_t i = 0; i + 4 < levels.size(); ++i)
            worst = std::max(worst, std::abs(levels[i] - 0.5 * std::sin(2 * pi * pitch * double(i) / 44100)));
        return worst;
    }

    Blend blend;
};

TEST_F(Audio, ASoundEndsOnTimeAfterItsPassesFromItsOffset)
{
    // From an offset of 100 ms, the first pass lasts 300 ms and the second 400, so the end is due
    // at 700. At 350 ms the sound is 450 ms in, which is 50 ms into its second pass.
    const Channel channel = mixer().play(scope, tone("a b.mp3"), {.start = 100ms, .times = 2, .onEnd = note("end")});
    EXPECT_EQ(channel.length(), 400ms);
    Loop::current().advanceTo(350ms);
    EXPECT_EQ(channel.position(), 50ms);
    Loop::current().advanceTo(699ms);
    EXPECT_THAT(mixer().playing(), ElementsAre("a b.mp3"));
    EXPECT_THAT(heard, IsEmpty());
    Loop::current().advanceTo(700ms);
    EXPECT_THAT(heard, ElementsAre("end"));
    EXPECT_FALSE(channel.isPlaying());
    EXPECT_EQ(channel.position(), 400ms);
}

TEST_F(Audio, NoWayOfStoppingReportsAnEndAndThePositionStays)
{
    const FileRef file = tone("a.mp3");
    const int tasksBefore = Task::activeCount();
    Scope round{scope};
    const Channel stopped = mixer().play(scope, file, {.onEnd = note("end")});
    const Channel closed = mixer().play(round, file, {.onEnd = note("end")});
    const Channel music = mixer().play(scope, file, {.times = Playback::forever, .onEnd = note("end")});
    Loop::current().advanceTo(100ms);
    stopped.stop();
    Loop::current().advanceTo(200ms);
    round.close();
    // The endless sound has made ten passes of 400 ms and stands at 300 ms in the next, the
    // position it must keep after stopAll.
    Loop::current().advanceTo(4300ms);
    EXPECT_THAT(mixer().playing(), SizeIs(1));
    mixer().play(scope, file, {.onEnd = note("end")});
    mixer().stopAll();
    // Gives an end that was wrongly left pending the time to be reported.
    host.run(1s);

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(std::vector({stopped.position(), closed.position(), music.position()}),
                ElementsAre(100ms, 200ms, 300ms));
    EXPECT_THAT(mixer().playing(), IsEmpty());
    EXPECT_EQ(mixer().timesPlayed("a.mp3"), 4);
    EXPECT_EQ(Task::activeCount(), tasksBefore);
}

TEST_F(Audio, TheLogOfTheSoundsStartedTakesNoMoreMemoryAsItFills)
{
    const FileRef first = tone("a sound with a long name.mp3");
    const FileRef last = tone("another sound with a long name.mp3");
    // Until its end would have come, a stopped sound leaves a little behind in the loop's timers.
    const auto playAndStop = [&](const FileRef& file, int times) {
        for (int i = 0; i < times; ++i)
            mixer().play(scope, file).stop();
        host.run(1s);
    };
    // One round before measuring, so that memory taken only once is not counted as growth.
    playAndStop(first, 1);
    const auto heapBefore = double(mallinfo2().uordblks);
    playAndStop(first, 5000);
    // Spread over 5000 plays this allows about 3 bytes each, far less than a stored path.
    EXPECT_LT(double(mallinfo2().uordblks) - heapBefore, 16 * 1024);

    playAndStop(last, 1);
    const auto log = mixer().played();
    // Of the 5002 plays only the newest 4096 remain: 4095 of the first file and the single one of
    // the last.
    ASSERT_EQ(log.size(), 4096u);
    EXPECT_EQ(log.front().path, first.path);
    EXPECT_EQ(log.back().path, last.path);
    EXPECT_EQ(mixer().timesPlayed("another"), 1);
}

TEST_F(Audio, AnEndCallbackMayDestroyItsScopeAndPlayOn)
{
    const FileRef file = tone("a.mp3");
    auto game = std::make_unique<Scope>();
    // Both sounds end in the same turn. Destroying their scope in the first callback must silence
    // the second, although its end is already due.
    const auto leave = [&] {
        game.reset();
        mixer().stopAll();
        // An hour is far past the end of the tone, so this sound ends almost at once, yet its
        // callback must not run inside play itself.
        mixer().play(scope, file, {.start = 1h, .onEnd = note("next")});
        EXPECT_THAT(heard, IsEmpty());
    };
    mixer().play(*game, file, {.onEnd = leave});
    mixer().play(*game, file, {.onEnd = note("closed in the same turn")});
    host.run(500ms);
    EXPECT_THAT(heard, ElementsAre("next"));
}

TEST_F(Audio, AFileWithoutSoundIsLoggedAndNeverEnds)
{
    files().write({Root::Storage, "empty.mp3"}, "");
    files().write({Root::Storage, "words.mp3"}, std::string(5000, 'x'));
    files().write({Root::Storage, "stub.mp3"}, files().read(tone("a.mp3"))->substr(0, 30));
    for (const char* name : {"absent.mp3", "empty.mp3", "words.mp3", "stub.mp3"}) {
        EXPECT_FALSE(mixer().play(scope, {Root::Storage, name}, {.onEnd = note(name)}).isPlaying());
        // Taking the errors out as they are checked leaves an empty list for the next name.
        EXPECT_THAT(std::exchange(host.log().errors, {}), ElementsAre(HasSubstr(name)));
    }
    host.run(1s);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Audio, AFileDamagedInsidePlaysAsFarAsItCan)
{
    const std::string whole = *files().read(tone("a.mp3"));
    const FileRef damaged{Root::Storage, "damaged.mp3"};
    for (int attempt = 0; attempt < 40; ++attempt) {
        std::string bytes = whole.substr(0, std::size_t(dice().range(100, int(whole.size()))));
        // The number of overwritten bytes grows with the attempt: the first file is only cut
        // short, the last also has 39 bytes replaced.
        for (int flips = attempt; flips > 0; --flips)
            bytes[std::size_t(dice().range(0, int(bytes.size()) - 1))] = char(dice().range(0, 255));
        files().write(damaged, bytes);
        blend.start(1, pathOf(damaged), {.start = 100ms, .times = 2});
        // Two seconds are well beyond the 700 ms that the whole file would play, so the blend must
        // have finished whatever the damage.
        blend.render(2 * Blend::sampleRate);
        EXPECT_TRUE(blend.isSilent());
    }
}

TEST_F(Audio, LoopsWithoutAGapAtAnySampleRate)
{
    for (const int rate : {44100, 22050, 48000}) {
        blend.start(1, pathOf(tone("a.mp3", 400ms, rate)), {.times = 3});
        const auto levels = listen();
        // Three passes of 400 ms make 1.2 seconds of output, whatever the rate of the file.
        EXPECT_NEAR(double(levels.size()), 1.2 * Blend::sampleRate, 3) << rate;
        EXPECT_LT(strayFromTone(levels), 0.06) << rate;
    }
}

TEST_F(Audio, BlendsOffsetsSidesAndVolumes)
{
    const std::string stereo = pathOf(tone("a.mp3", 400ms, 44100, 2));
    // 100 ms remain of the first pass and the second adds 400, hence half a second. The tone is on
    // the left only, so the right must stay close to silence.
    blend.start(1, stereo, {.start = 300ms, .times = 2});
    const auto right = listen(1);
    EXPECT_NEAR(double(right.size()), 0.5 * Blend::sampleRate, 3);
    EXPECT_LT(std::ranges::max(right), 0.02);

    // The volumes add up to 1, so the two together must sound like the one tone at its own level.
    blend.start(1, stereo, {.volume = 0.25});
    blend.start(2, stereo, {.volume = 0.75});
    EXPECT_LT(strayFromTone(listen()), 0.06);
}

TEST_F(Audio, RendersTheSameInPiecesOfAnySize)
{
    const std::string slow = pathOf(tone("slow.mp3", 400ms, 22050));
    const std::string fast = pathOf(tone("fast.mp3", 400ms, 44100, 2));
    // Each stretch whole, or in pieces of 1 to 3000 samples, with a turn of the volume and a stop between them.
    const auto play = [&](bool inPieces) {
        // A fresh blend for each run, hiding the fixture's, so that both runs start from the same
        // state.
        Blend blend;
        blend.start(1, slow, {.times = 2});
        blend.start(2, fast, {.start = 50ms, .times = Playback::forever, .volume = 0.5});
        std::vector<std::int16_t> all;
        const auto render = [&](std::size_t count) {
            // The sizes run 1, 7, 49, 343, 2401, 1802 and so on. As 3001 is prime, the remainder
            // is never 0, which would stall the loop.
            for (std::size_t piece = 1; count > 0; piece = piece * 7 % 3001) {
                const auto part = blend.render(inPieces ? std::min(piece, count) : count);
                all.insert(all.end(), part.begin(), part.end());
                // A part holds a left and a right value for each sample.
                count -= part.size() / 2;
            }
        };
        render(15000);
        blend.setVolume(2, 1);
        render(10000);
        blend.stop(2);
        // By now 45000 samples have been asked for, more than the 35280 of the slow sound's two
        // passes, so with the other stopped nothing is left.
        render(20000);
        EXPECT_TRUE(blend.isSilent());
        return all;
    };
    EXPECT_EQ(play(true), play(false));
}

TEST_F(Audio, NeitherACrowdOfSoundsNorAStopClicks)
{
    const std::string path = pathOf(tone("a.mp3"));
    for (int id = 0; id < 4; ++id)
        blend.start(id, path, {.times = Playback::forever});
    const double last = blend.render(485).back() / 32767.0; // on a crest
    for (int id = 0; id < 4; ++id)
        blend.stop(id);

    auto levels = listen();
    EXPECT_LT(levels.size(), 500u);
    // Puts the last sample before the stop in front, so that the step into the fading is checked
    // as well.
    levels.insert(levels.begin(), last);
    for (std::size_t i = 1; i < levels.size(); ++i)
        ASSERT_LT(std::abs(levels[i] - levels[i - 1]), 0.1) << i;
}

} // namespace
} // namespace platform
