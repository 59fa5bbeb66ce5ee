// Times how long programs take from their start to their first frame on an X display, side by side: each run starts
// every command in turn, and a frame counts once a box of the screen that it paints shows enough colours to be more
// than a fill. The times are the X server's, so what the server does with a frame counts too.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <numeric>
#include <optional>
#include <poll.h>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* usage =
    "usage: pipkinvale-first-frame [--runs N] [--colours N] [--wait SECONDS] COMMAND [ARGUMENT...] [-- COMMAND ...]";

// What the command line asks for; each command is kept as its own list of words, with the program
// first.
struct Options {
    int runs = 10;
    /// A fill of the window, or a spinner on one colour, shows fewer.
    int colours = 16;
    // How long each start may take to show its first frame before the run counts as none.
    std::chrono::milliseconds wait{3000};
    std::vector<std::vector<std::string>> commands;
};

// Options come first and end at the first word without two dashes, or at a bare "--". The rest is
// cut into commands at each "--": "--runs 5 a -x -- b" gives 5 runs of the commands "a -x" and
// "b".
Options parse(int count, char** words)
{
    Options options;
    int at = 1;
    // Moves on to the value, which the loop's own step then passes. Fractions are read too, so
    // "--wait 1.5" becomes 1500 ms.
    const auto number = [&](const char* option) {
        if (at + 1 >= count)
            throw std::invalid_argument(std::string(option) + " needs a value");
        return std::stod(words[++at]);
    };
    for (; at < count && std::string(words[at]).starts_with("--") && std::string(words[at]) != "--"; ++at) {
        const std::string option = words[at];
        if (option == "--runs")
            options.runs = std::max(1, int(number("--runs")));
        else if (option == "--colours")
            options.colours = std::max(1, int(number("--colours")));
        else if (option == "--wait")
            options.wait = std::chrono::milliseconds(long(1000 * number("--wait")));
        else
            throw std::invalid_argument("unknown option " + option);
    }
    options.commands.emplace_back();
    for (; at < count; ++at) {
        if (std::string(words[at]) == "--")
            options.commands.emplace_back();
        else
            options.commands.back().push_back(words[at]);
    }
    // A "--" at the front, at the end or doubled leaves an empty command, which start could not
    // run.
    std::erase_if(options.commands, [](const auto& command) { return command.empty(); });
    if (options.commands.empty())
        throw std::invalid_argument("no command to time");
    return options;
}

// One connection to the X server that serves as both clock and watcher. Its methods read from the
// same event queue and discard what they do not look for, so they must be called one after
// another: drain, now, then firstFrame.
class Screen {
public:
    Screen() : m_display(XOpenDisplay(nullptr))
    {
        int error = 0;
        if (!m_display)
            throw std::runtime_error("cannot open the display; is DISPLAY set?");
        if (!XDamageQueryExtension(m_display, &m_damageEvent, &error))
            throw std::runtime_error("the X server has no damage extension");
        m_root = DefaultRootWindow(m_display);
        // This window is not mapped, so it paints nothing. It only carries the property whose
        // changes tell the time.
        m_clock = XCreateSimpleWindow(m_display, m_root, 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(m_display, m_clock, PropertyChangeMask);
        // Raw rectangles report each piece of painting as it comes, without the damage having to
        // be cleared in between. Watching the root window covers the windows of all programs.
        XDamageCreate(m_display, m_root, XDamageReportRawRectangles);
        // Makes sure that the server has taken up the watch before a program is started.
        XSync(m_display, False);
    }
    ~Screen() { XCloseDisplay(m_display); }

    /// The server's time, in milliseconds, by a round trip.
    Time now()
    {
        // Writing a property makes the server send an event with its own time, even if the value
        // stays the same. Frames are stamped by the same clock, so the two times can be
        // subtracted.
        const Atom name = XInternAtom(m_display, "PIPKINVALE_FIRST_FRAME", False);
        XChangeProperty(m_display, m_clock, name, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>("-"), 1);
        for (XEvent event;;) {
            XNextEvent(m_display, &event);
            if (event.type == PropertyNotify && event.xproperty.window == m_clock)
                return event.xproperty.time;
        }
    }

    /// The server's time of the first damage until `deadline` that shows at least `colours` colours.
    std::optional<Time> firstFrame(int colours, Clock::time_point deadline)
    {
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        while (Clock::now() < deadline) {
            // Xlib may already hold events that it has read from the socket, which poll would not
            // see, so its queue is asked first. The 5 ms limit on poll brings the loop back to
            // check the deadline.
            if (!XPending(m_display)) {
                poll(&connection, 1, 5);
                continue;
            }
            XEvent event;
            XNextEvent(m_display, &event);
            // An extension's events are numbered from a base that the server assigns, which the
            // constructor asked for.
            if (event.type != m_damageEvent + XDamageNotify)
                continue;
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // The time is that of the painting itself, so fetching and counting the pixels does
            // not add to it.
            if (coloursIn(damage.area) >= colours)
                return damage.timestamp;
        }
        return std::nullopt;
    }

    /// Lets what was painted before pass.
    void drain(std::chrono::milliseconds quiet)
    {
        // Lasts the whole time even if nothing arrives, because a program that was just stopped
        // may still cause repainting.
        const Clock::time_point end = Clock::now() + quiet;
        while (Clock::now() < end) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
            }
            std::this_thread::sleep_for(5ms);
        }
    }

private:
    int coloursIn(const XRectangle& box)
    {
        // A failed fetch counts as no colours, so the search goes on with the next damage.
        XImage* image = XGetImage(m_display, m_root, box.x, box.y, box.width, box.height, AllPlanes, ZPixmap);
        if (!image)
            return 0;
        constexpr int enough = 256;
        // Every seventh pixel of every seventh row of a large box tells as well.
        const int step = box.width * box.height > 200'000 ? 7 : 1;
        std::set<unsigned long> seen;
        // The limit is checked once a row, which ends the count early on a rich picture. The mask
        // keeps the low 24 bits, so a differing top byte does not make one colour count as two.
        for (int y = 0; y < box.height && int(seen.size()) < enough; y += step)
            for (int x = 0; x < box.width; x += step)
                seen.insert(XGetPixel(image, x, y) & 0xFFFFFF);
        XDestroyImage(image);
        return int(seen.size());
    }

    Display* m_display;
    Window m_root = 0;
    Window m_clock = 0;
    int m_damageEvent = 0;
};

// Returns at once with the child's process id. Whoever calls this must hand it to stop, which also
// collects the ended process.
pid_t start(const std::vector<std::string>& command)
{
    const pid_t process = fork();
    if (process == 0) {
        std::vector<char*> arguments;
        for (const std::string& word : command)
            arguments.push_back(const_cast<char*>(word.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        arguments.push_back(nullptr);
        execvp(arguments[0], arguments.data());
        // Reached only if execvp fails; 127 is the shell's code for a command not found. Unlike
        // exit, _exit does not flush the copied output buffer, which would print the start of the
        // run's line twice.
        _exit(127);
    }
    if (process < 0)
        throw std::runtime_error("cannot start " + command.front());
    return process;
}

void stop(pid_t process)
{
    // Asks politely first and allows about a second, in 100 waits of 10 ms. waitpid gives 0 as
    // long as the process runs.
    kill(process, SIGTERM);
    for (int tries = 0; tries < 100 && waitpid(process, nullptr, WNOHANG) == 0; ++tries)
        std::this_thread::sleep_for(10ms);
    // A process that has ended and been collected makes this kill fail, so only a survivor is
    // killed and waited for.
    if (kill(process, SIGKILL) == 0)
        waitpid(process, nullptr, 0);
}

// Takes a copy to sort, and needs at least one value. For 4, 1, 3, 2 it gives 2.5, the mean of the
// middle two.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int run(const Options& options)
{
    Screen screen;
    // One list for each command, in their order. Runs without a frame add nothing, so the lists
    // may differ in length.
    std::vector<std::vector<double>> times(options.commands.size());
    for (int round = 1; round <= options.runs; ++round) {
        std::printf("run %d:", round);
        for (std::size_t index = 0; index < options.commands.size(); ++index) {
            // Keeps the last repainting for the previous program from passing as this one's frame.
            screen.drain(300ms);
            // Taken before the fork, so that starting the process counts as part of the time.
            const Time started = screen.now();
            const pid_t process = start(options.commands[index]);
            const std::optional<Time> frame = screen.firstFrame(options.colours, Clock::now() + options.wait);
            stop(process);
            if (frame)
                times[index].push_back(double(*frame - started));
            // The text for a missing frame uses no argument, and printf ignores the spare 0.0.
            std::printf(frame ? " %6.0f ms" : "      none", frame ? double(*frame - started) : 0.0);
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    const auto mean = [](const std::vector<double>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    };
    // The last command is the yardstick: a mean of 200 ms against its 400 ms prints as 0.50. The
    // comparison is left out if it showed no frame at all.
    const std::vector<double>& last = times.back();
    for (std::size_t index = 0; index < options.commands.size(); ++index) {
        const std::vector<double>& mine = times[index];
        if (mine.empty()) {
            std::printf("%s: no frame\n", options.commands[index].front().c_str());
            continue;
        }
        std::printf("%s: mean %.1f ms, median %.1f ms, %zu of %d runs", options.commands[index].front().c_str(),
                    mean(mine), median(mine), mine.size(), options.runs);
        if (index + 1 < options.commands.size() && !last.empty())
            std::printf("; %.2f of the last command's mean, %.2f of its median", mean(mine) / mean(last),
                        median(mine) / median(last));
        std::printf("\n");
    }
    // Gives 0 only if every command showed a frame in every run, so a script can tell a full set
    // of times from a partial one.
    return std::ranges::all_of(times, [&](const auto& mine) { return int(mine.size()) == options.runs; }) ? 0 : 1;
}

} // namespace

// Bad arguments and X failures both end with 2, apart from the 1 that run gives for missing
// frames.
int main(int count, char** words)
{
    try {
        return run(parse(count, words));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n%s\n", error.what(), usage);
        return 2;
    }
}
