#include "platform/audio/Feeder.h"
#include "tests/platform/StageFixture.h"

#include <sndfile.h>

namespace platform {
namespace {

using namespace ::testing;
using Clock = Feeder::Clock;

/// A sound server that can go away and come back. It plays what it holds at the blend's rate, and keeps the loudest
/// level of each write with its time.
class Server : public SoundDevice {
public:
    bool isRunning = true;
    int opens = 0;
    Clock::time_point now;
    std::vector<std::pair<Clock::time_point, int>> writes;

    void advanceTo(Clock::time_point time)
    {
        const auto played = std::int64_t(std::chrono::duration<double>(time - now).count() * Blend::sampleRate) * 4;
        m_held = std::max<std::int64_t>(m_held - played, 0);
        now = time;
    }

    bool open() override
    {
        ++opens;
        m_isOpen = isRunning;
        m_held = 0;
        return m_isOpen;
    }
    void close() override { m_isOpen = false; }
    std::optional<std::int64_t> room() override
    {
        if (!isRunning)
            m_isOpen = false;
        return m_isOpen ? std::optional(size() - m_held) : std::nullopt;
    }
    std::int64_t size() const override { return 11'640; }
    std::int64_t write(std::span<const char> bytes) override
    {
        const auto taken = std::min<std::int64_t>(std::int64_t(bytes.size()), size() - m_held) / 4 * 4;
        const std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(bytes.data()),
                                                    std::size_t(taken) / 2);
        int loudest = 0;
        for (const std::int16_t sample : samples)
            loudest = std::max(loudest, std::abs(int(sample)));
        writes.emplace_back(now, loudest);
        m_held += taken;
        return taken;
    }

    /// Whether anything louder than a hiss was written between the two moments.
    bool soundedBetween(Duration from, Duration to) const
    {
        return std::ranges::any_of(writes, [&](const auto& write) {
            return write.first >= Clock::time_point() + from && write.first < Clock::time_point() + to &&
                   write.second > 1000;
        });
    }

private:
    bool m_isOpen = false;
    std::int64_t m_held = 0;
};

class Feeding : public StageFixture {
protected:
    /// An MP3 that sounds a tone during the spans given in seconds, and is silent elsewhere.
    static std::string toneDuring(const std::string& name, double length, std::vector<std::pair<double, double>> spans)
    {
        constexpr int rate = Blend::sampleRate;
        std::vector<float> samples(std::size_t(length * rate));
        for (const auto& [from, to] : spans)
            for (auto i = std::size_t(from * rate); i < std::size_t(to * rate); ++i)
                samples[i] = float(0.5 * std::sin(2 * pi * 250 * double(i) / rate));
        const FileRef file{Root::Storage, name};
        files().write(file, "");
        const std::string path = files().locate(file).value();
        SF_INFO info{.samplerate = rate, .channels = 1, .format = SF_FORMAT_MPEG | int(SF_FORMAT_MPEG_LAYER_III)};
        SNDFILE* out = sf_open(path.c_str(), SFM_WRITE, &info);
        sf_writef_float(out, samples.data(), sf_count_t(samples.size()));
        sf_close(out);
        return path;
    }

    /// Wakes the feeder whenever it asks, until `time` from the start; returns how many times it woke.
    int runUntil(Duration time)
    {
        const Clock::time_point end = Clock::time_point() + std::chrono::duration_cast<Clock::duration>(time);
        int wakes = 0;
        for (auto next = feeder.next(); next && *next <= end; next = feeder.next(), ++wakes) {
            server.advanceTo(std::max(server.now, *next));
            feeder.wake(server.now);
        }
        server.advanceTo(end);
        return wakes;
    }

    void start(const std::string& path, Playback playback = {})
    {
        feeder.start(++lastId, path, playback, server.now, server.now);
        feeder.wake(server.now);
    }

    Server server;
    Feeder feeder{server};
    int lastId = 0;
};

TEST_F(Feeding, ALostServerIsLookedForOnAGentleBeatAndTheSoundGoesOnWhereItWouldBeByThen)
{
    start(toneDuring("tone, pause, tone.mp3", 5, {{0, 1}, {4, 5}}));
    runUntil(500ms);
    EXPECT_TRUE(server.soundedBetween(0ms, 500ms));

    server.isRunning = false;
    const int opensBefore = server.opens;
    const int wakes = runUntil(3s);
    // Twice a second, and a few wakes more to keep the sound going.
    EXPECT_LE(server.opens - opensBefore, 6);
    EXPECT_LE(wakes, 20);
    EXPECT_FALSE(feeder.isOpen());

    server.isRunning = true;
    runUntil(3s + Feeder::retryInterval);
    EXPECT_TRUE(feeder.isOpen());
    // The sound had reached its pause while the server was away, rather than waiting where it was lost.
    EXPECT_FALSE(server.soundedBetween(3s, 3.9s));
    runUntil(4.6s);
    EXPECT_TRUE(server.soundedBetween(3.9s, 4.6s));
}

TEST_F(Feeding, ASoundThatEndsWhileNoServerRunsIsNeverHeardAndTheNextOneIs)
{
    server.isRunning = false;
    start(toneDuring("tone.mp3", 1, {{0, 1}}));
    runUntil(1.6s);
    EXPECT_EQ(feeder.next(), std::nullopt) << "nothing is left to play, so the thread sleeps";
    server.isRunning = true;
    runUntil(2s);
    EXPECT_TRUE(server.writes.empty());

    start(toneDuring("tone.mp3", 1, {{0, 1}}));
    runUntil(2.3s);
    EXPECT_TRUE(server.soundedBetween(2s, 2.3s));
}

} // namespace
} // namespace platform
