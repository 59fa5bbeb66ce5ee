// Times how long a tap takes to be heard: taps a window on an X display with xdotool at known moments, records what
// the default sound device plays from its monitor, and finds where each tap's sound begins. Shortly before each tap
// this tool plays a click of its own into the device, on a stream of the shortest latency that stays open, and each
// tap's figure less its click's is the app's own delay: what the sound server and the recording add, which on a null
// sink grows by a few milliseconds a second, counts in both.
//
//     pipkinvale-tap-to-sound --taps 12 --every 2.3 640,360 900,400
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

constexpr const char* usage = "usage: pipkinvale-tap-to-sound [--taps N] [--every SECONDS] [--window ID] X,Y [X,Y...]\n"
                              "       pipkinvale-tap-to-sound --clicks-only [--taps N] [--every SECONDS]";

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
    /// Plays the click in place of each tap, which shows what the figures hold besides the app's own delay.
    bool clicksOnly = false;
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
        } else if (word == "--clicks-only") {
            options.clicksOnly = true;
        } else if (word == "--window") {
            options.window = value();
        } else if (const auto comma = word.find(','); comma != word.npos && !word.starts_with("--")) {
            options.points.push_back({std::stoi(word.substr(0, comma)), std::stoi(word.substr(comma + 1))});
        } else {
            throw std::invalid_argument("unknown argument " + word);
        }
    }
    if (options.points.empty() && !options.clicksOnly)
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
            // What the server and the client still hold for us was played before this piece arrived.
            const pa_usec_t unread = pa_simple_get_latency(m_stream, &error);
            const Clock::time_point arrived = Clock::now() - std::chrono::microseconds(unread);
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

/// Plays a tenth of a second of a loud tone when asked, on a stream that stays open and plays silence in between, as
/// a program that plays at as short a latency as the server gives would play it.
class Clicker {
public:
    Clicker()
    {
        const pa_sample_spec spec = stereo();
        const pa_buffer_attr buffer{.maxlength = std::uint32_t(-1),
                                    .tlength = std::uint32_t(framesPerRead * 4 * 2),
                                    .prebuf = std::uint32_t(-1),
                                    .minreq = std::uint32_t(-1),
                                    .fragsize = std::uint32_t(-1)};
        int error = 0;
        m_stream = pa_simple_new(nullptr, "tap-to-sound", PA_STREAM_PLAYBACK, nullptr, "click", &spec, nullptr, &buffer,
                                 &error);
        if (!m_stream)
            throw std::runtime_error(std::string("cannot play the click: ") + pa_strerror(error));
        m_thread = std::thread([this] { play(); });
    }

    ~Clicker()
    {
        m_isOver = true;
        m_thread.join();
        pa_simple_free(m_stream);
    }

    /// Returns when the tone went to the server.
    Clock::time_point click()
    {
        m_wanted = true;
        while (m_wanted)
            std::this_thread::sleep_for(1ms);
        return m_sent;
    }

private:
    void play()
    {
        std::vector<std::int16_t> tone(sampleRate / 10 * 2);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = std::int16_t(20000 * std::sin(double(i / 2) * 2 * M_PI * 1000 / sampleRate));
        const std::vector<std::int16_t> silence(framesPerRead * 2);
        while (!m_isOver) {
            int error = 0;
            if (m_wanted) {
                m_sent = Clock::now();
                pa_simple_write(m_stream, tone.data(), tone.size() * sizeof(std::int16_t), &error);
                m_wanted = false;
            } else {
                // Blocks while the server holds enough, so this keeps pace with it.
                pa_simple_write(m_stream, silence.data(), silence.size() * sizeof(std::int16_t), &error);
            }
        }
    }

    pa_simple* m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_isOver = false;
    std::atomic<bool> m_wanted = false;
    Clock::time_point m_sent;
};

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

/// The figures that come after the first.
void summarise(const char* what, std::vector<double> figures, std::size_t of)
{
    if (!figures.empty())
        std::printf("%s, after the first: median %.0f ms, 95th percentile %.0f ms, longest %.0f ms, %zu of %zu heard\n",
                    what, percentile(figures, 0.5), percentile(figures, 0.95), percentile(figures, 1), figures.size(),
                    of);
}

int run(const Options& options)
{
    Recording recording;
    Clicker clicker;
    // The first pieces of a recording come in a rush, which says nothing of when they were played, and the first tone
    // of a new stream comes late.
    clicker.click();
    std::this_thread::sleep_for(1500ms);
    std::vector<std::pair<Clock::time_point, Clock::time_point>> moments;
    for (int i = 0; i < options.taps; ++i) {
        const Clock::time_point click = clicker.click();
        std::this_thread::sleep_for(std::min<Clock::duration>(options.every / 2, 700ms));
        const Clock::time_point tapped =
            options.clicksOnly ? clicker.click() : tap(options, options.points[std::size_t(i) % options.points.size()]);
        moments.emplace_back(click, tapped);
        std::this_thread::sleep_for(options.every);
    }
    std::this_thread::sleep_for(500ms);
    const std::vector<int> levels = recording.levels();

    std::vector<double> taps;
    std::vector<double> beyondClicks;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const auto clicked = onsetAfter(recording, levels, moments[i].first, 600ms);
        const auto heard = onsetAfter(recording, levels, moments[i].second, options.every);
        std::printf("tap %zu: %s", i + 1,
                    heard ? (std::to_string(std::lround(heard->count())) + " ms").c_str() : "unheard");
        if (clicked)
            std::printf(", the click before it %.0f ms", clicked->count());
        std::printf("\n");
        if (heard && i > 0)
            taps.push_back(heard->count());
        if (heard && clicked && i > 0)
            beyondClicks.push_back(heard->count() - clicked->count());
    }
    summarise("taps", taps, moments.size() - 1);
    summarise("taps less their clicks", beyondClicks, moments.size() - 1);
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
