// Times how long a tap takes to be heard: taps a window on an X display with xdotool at known moments, records what
// the default sound device plays from its monitor, and finds where each tap's sound begins. A click played straight
// into the device by this tool, before the taps and after them, shows how much of each figure is the sound server's own
// and the recording's.
//
//     pipkinvale-tap-to-sound --taps 12 --every 2 640,360 900,400
//
// A sound begins where the loudness of a millisecond rises well above the loudest millisecond of the moments before
// the tap, so a game's music may hide a soft sound; such a tap is reported as unheard.

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr const char* usage = "usage: pipkinvale-tap-to-sound [--taps N] [--every SECONDS] [--window ID] X,Y [X,Y...]";

constexpr int sampleRate = 44100;
constexpr int framesPerMillisecond = sampleRate / 1000;
/// Pieces this short keep the moment at which each one arrives close to the moment it was played.
constexpr std::size_t framesPerRead = 128;
/// How far back from a tap the loudness that a new sound has to rise above is taken.
constexpr auto before = 300ms;
/// A new sound is twice as loud as what played before it, and at least this loud, out of 32,767.
constexpr int leastLevel = 800;

struct Point {
    int x = 0;
    int y = 0;
};

struct Options {
    int taps = 10;
    std::chrono::milliseconds every{2500};
    std::string window;
    std::vector<Point> points;
};

Options parse(int count, char** words)
{
    Options options;
    for (int at = 1; at < count; ++at) {
        const std::string word = words[at];
        const auto value = [&] {
            if (at + 1 >= count)
                throw std::invalid_argument(word + " needs a value");
            return std::string(words[++at]);
        };
        if (word == "--taps") {
            options.taps = std::max(1, std::stoi(value()));
        } else if (word == "--every") {
            options.every = std::chrono::milliseconds(long(1000 * std::stod(value())));
        } else if (word == "--window") {
            options.window = value();
        } else if (const auto comma = word.find(','); comma != word.npos && !word.starts_with("--")) {
            options.points.push_back({std::stoi(word.substr(0, comma)), std::stoi(word.substr(comma + 1))});
        } else {
            throw std::invalid_argument("unknown argument " + word);
        }
    }
    if (options.points.empty())
        throw std::invalid_argument("no place to tap");
    return options;
}

pa_sample_spec stereo()
{
    return {PA_SAMPLE_S16LE, sampleRate, 2};
}

/// Everything that the default device plays, from when it is made, with the moment at which it came out.
class Recording {
public:
    Recording()
    {
        const pa_sample_spec spec = stereo();
        const pa_buffer_attr buffer{.maxlength = std::uint32_t(-1),
                                    .tlength = std::uint32_t(-1),
                                    .prebuf = std::uint32_t(-1),
                                    .minreq = std::uint32_t(-1),
                                    .fragsize = std::uint32_t(framesPerRead * 4)};
        int error = 0;
        m_stream = pa_simple_new(nullptr, "tap-to-sound", PA_STREAM_RECORD, "@DEFAULT_MONITOR@", "what was played",
                                 &spec, nullptr, &buffer, &error);
        if (!m_stream)
            throw std::runtime_error(std::string("cannot record the sound device: ") + pa_strerror(error));
        m_thread = std::thread([this] { record(); });
    }

    ~Recording()
    {
        m_isOver = true;
        m_thread.join();
        pa_simple_free(m_stream);
    }

    /// The loudest sample of each millisecond so far, on either side.
    std::vector<int> levels()
    {
        const std::lock_guard lock(m_mutex);
        std::vector<int> levels(m_samples.size() / 2 / framesPerMillisecond);
        for (std::size_t i = 0; i < levels.size() * 2 * framesPerMillisecond; ++i)
            levels[i / 2 / framesPerMillisecond] =
                std::max(levels[i / 2 / framesPerMillisecond], std::abs(int(m_samples[i])));
        return levels;
    }

    /// When the recording began, as told by the pieces that arrived within a second of `moment`. No piece arrives
    /// before it was played, so the earliest moment that they allow is the nearest; and the pieces near each moment
    /// are asked, as the server's clock and ours drift apart a little.
    Clock::time_point originAround(Clock::time_point moment)
    {
        const std::lock_guard lock(m_mutex);
        std::optional<Clock::time_point> origin;
        for (const auto& [frames, arrived] : m_pieces)
            if (arrived > moment - 1s && arrived < moment + 1s) {
                const auto start = arrived - std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(double(frames) / sampleRate));
                origin = std::min(origin.value_or(start), start);
            }
        if (!origin)
            throw std::runtime_error("nothing was recorded around a tap");
        return *origin;
    }

private:
    void record()
    {
        std::vector<std::int16_t> piece(framesPerRead * 2);
        std::int64_t frames = 0;
        while (!m_isOver) {
            int error = 0;
            if (pa_simple_read(m_stream, piece.data(), piece.size() * sizeof(std::int16_t), &error) < 0)
                throw std::runtime_error(std::string("the recording broke off: ") + pa_strerror(error));
            const Clock::time_point arrived = Clock::now();
            frames += framesPerRead;
            const std::lock_guard lock(m_mutex);
            m_samples.insert(m_samples.end(), piece.begin(), piece.end());
            m_pieces.emplace_back(frames, arrived);
        }
    }

    pa_simple* m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_isOver = false;
    std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    /// How many frames had come, and when.
    std::vector<std::pair<std::int64_t, Clock::time_point>> m_pieces;
};

/// A tenth of a second of a loud tone, played as any other program would play it, at as short a latency as the
/// server gives.
Clock::time_point playClick()
{
    const pa_sample_spec spec = stereo();
    const pa_buffer_attr buffer{.maxlength = std::uint32_t(-1),
                                .tlength = std::uint32_t(framesPerRead * 4 * 2),
                                .prebuf = std::uint32_t(-1),
                                .minreq = std::uint32_t(-1),
                                .fragsize = std::uint32_t(-1)};
    int error = 0;
    pa_simple* stream =
        pa_simple_new(nullptr, "tap-to-sound", PA_STREAM_PLAYBACK, nullptr, "click", &spec, nullptr, &buffer, &error);
    if (!stream)
        throw std::runtime_error(std::string("cannot play the click: ") + pa_strerror(error));
    std::vector<std::int16_t> tone(sampleRate / 10 * 2);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = std::int16_t(20000 * std::sin(double(i / 2) * 2 * M_PI * 1000 / sampleRate));
    const Clock::time_point played = Clock::now();
    pa_simple_write(stream, tone.data(), tone.size() * sizeof(std::int16_t), &error);
    pa_simple_drain(stream, &error);
    pa_simple_free(stream);
    return played;
}

/// Returns when the tap was sent, which is before the window can have seen it.
Clock::time_point tap(const Options& options, Point point)
{
    std::vector<std::string> command{"xdotool", "mousemove"};
    if (!options.window.empty())
        command.insert(command.end(), {"--window", options.window});
    command.insert(command.end(), {std::to_string(point.x), std::to_string(point.y), "click", "1"});
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const Clock::time_point sent = Clock::now();
    const pid_t process = fork();
    if (process == 0) {
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    if (process < 0 || waitpid(process, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("xdotool could not tap");
    return sent;
}

/// When a sound begins that was not playing before `moment`, within `span`.
std::optional<Milliseconds> onsetAfter(Recording& recording, const std::vector<int>& levels, Clock::time_point moment,
                                       std::chrono::milliseconds span)
{
    const Clock::time_point origin = recording.originAround(moment);
    const auto at = [&](Clock::time_point time) {
        return std::clamp<std::ptrdiff_t>(std::ptrdiff_t(Milliseconds(time - origin).count()), 0,
                                          std::ptrdiff_t(levels.size()));
    };
    const std::ptrdiff_t start = at(moment);
    const int background = *std::max_element(levels.begin() + at(moment - before), levels.begin() + start + 1);
    const int threshold = std::max(2 * background, leastLevel);
    for (std::ptrdiff_t ms = start; ms < at(moment + span); ++ms)
        if (levels[std::size_t(ms)] > threshold)
            return Milliseconds(origin + 1ms * ms - moment);
    return std::nullopt;
}

double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, std::size_t(std::ceil(share * double(values.size()))) - 1)];
}

int run(const Options& options)
{
    Recording recording;
    std::this_thread::sleep_for(500ms);
    const Clock::time_point firstClick = playClick();
    std::this_thread::sleep_for(700ms);
    std::vector<Clock::time_point> taps;
    for (int i = 0; i < options.taps; ++i) {
        taps.push_back(tap(options, options.points[std::size_t(i) % options.points.size()]));
        std::this_thread::sleep_for(options.every);
    }
    const Clock::time_point lastClick = playClick();
    std::this_thread::sleep_for(1500ms);
    const std::vector<int> levels = recording.levels();

    for (const auto& [name, click] : {std::pair{"before", firstClick}, {"after", lastClick}})
        if (const auto heard = onsetAfter(recording, levels, click, 600ms))
            std::printf("a click played straight into the device %s the taps: %.0f ms\n", name, heard->count());
    std::vector<double> later;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const auto heard = onsetAfter(recording, levels, taps[i], options.every);
        if (heard)
            std::printf("tap %zu: %.0f ms\n", i + 1, heard->count());
        else
            std::printf("tap %zu: unheard\n", i + 1);
        if (heard && i > 0)
            later.push_back(heard->count());
    }
    if (!later.empty())
        std::printf("after the first: median %.0f ms, 95th percentile %.0f ms, longest %.0f ms, %zu of %zu heard\n",
                    percentile(later, 0.5), percentile(later, 0.95), percentile(later, 1), later.size(),
                    taps.size() - 1);
    return 0;
}

} // namespace

int main(int count, char** words)
{
    try {
        return run(parse(count, words));
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n%s\n", error.what(), usage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pipkinvale-tap-to-sound: %s\n", error.what());
        return 1;
    }
}
