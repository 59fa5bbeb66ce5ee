#include "tests/tools/tour/Visit.h"

#include "platform/data/Strings.h"
#include "shell/MainScript.h"
#include "tests/support/ExampleSite.h"
#include "tests/support/Player.h"
#include "tests/tools/tour/ShellWalks.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

namespace pipkinvale::tour {
namespace {

constexpr double mebibyte = 1024 * 1024;
/// How long a menu, or an entry before its first touch, is watched, once it has settled, for what it costs with only
/// its own motion running. It is long enough for a screen whose cast takes turns to act to come round to every turn.
constexpr Duration restingTime = 10s;

Duration processorTime()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Takes the steps of a visit, painting as a window does, and notes what they cost while it runs.
struct Stopwatch {
    /// Returns the real time that the step took.
    Duration step(HeadlessHost& host)
    {
        const auto start = std::chrono::steady_clock::now();
        const Duration busyBefore = processorTime();
        host.step();
        const bool painted = host.paint();
        const Duration cost = std::chrono::steady_clock::now() - start;
        if (isRunning) {
            busy += processorTime() - busyBefore;
            ++steps;
            // Of the refreshes that painted something: the idle ones between ticks would flatter the figures.
            if (painted)
                frames.push_back(cost);
        }
        return cost;
    }

    Duration percentile(double fraction)
    {
        std::ranges::sort(frames);
        return frames.empty() ? Duration(0) : frames[std::size_t(fraction * double(frames.size() - 1))];
    }

    /// Of all the refreshes, those that painted nothing too.
    double corePercent() const { return steps == 0 ? 0 : 100 * busy / (double(steps) * HeadlessHost::refreshInterval); }

    bool isRunning = false;
    std::vector<Duration> frames;
    /// The processor time of the whole app, its workers included.
    Duration busy{0};
    long long steps = 0;
};

std::string decimal(double value)
{
    return numberText(std::round(value * 100) / 100);
}

double peakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

double residentMebibytes()
{
    long size = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return double(residentPages * sysconf(_SC_PAGESIZE)) / mebibyte;
}

double heapMebibytes()
{
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / mebibyte;
}

/// False, with the reason on the standard error stream, when the child gets stuck.
bool attempt(const std::string& who, const Action& walk)
{
    try {
        walk();
        return true;
    } catch (const std::exception& stuck) {
        std::fprintf(stderr, "%s: %s\n", who.c_str(), stuck.what());
        return false;
    }
}

std::size_t reportErrors(const std::string& who, const TestApp& app)
{
    const std::vector<std::string> errors = app.errors();
    for (const std::string& error : std::set(errors.begin(), errors.end()))
        std::fprintf(stderr, "%s: %s\n", who.c_str(), error.c_str());
    return errors.size();
}

void photograph(TestApp& app, const std::string& path)
{
    writeFile(path + ".jpg", app.host().screenshot().toJpeg(90));
}

} // namespace

Outcome visit(const TestApp::Setup& setup, const ButtonRecord& record, const std::string& out)
{
    const std::string who = record.category.key() + "/" + record.key;
    TestApp app(setup);
    Stopwatch watch;
    // While the entry waits for its first touch; those frames are left out of the others.
    Stopwatch waiting;
    // From the request for the content to its first painted frame.
    Duration load{0};
    std::set<std::string> moments;
    app.child.onAdmire = [&](const std::string& moment) {
        if (moments.insert(moment).second)
            photograph(app, out + "/" + who + "-" + moment);
    };

    const bool finished = attempt(who, [&] {
        app.openCategory(record.category.key());
        app.host().paint();
        app.stepper = [&](HeadlessHost& host) {
            if (waiting.isRunning) {
                waiting.step(host);
                return;
            }
            const std::optional<Visit>& visit = app.shell().visit();
            // The shell has started a lesson before its clips are loaded; the lesson adds the back button after that.
            if (visit && visit->startedAt && (!visit->record.category.isDrawingLesson() || mainScript().homeButton()))
                watch.isRunning = true;
            const Duration cost = watch.step(host);
            if (!watch.isRunning && visit && visit->requestedAt)
                load += cost;
        };
        app.launch(record.key);
        app.child.wait(1500ms);
        app.child.admire("start");
        waiting.isRunning = true;
        app.child.wait(restingTime);
        waiting.isRunning = false;
        Player::play(app.child, record);
        app.child.wait(1s); // for a camera's flash to fade
        app.child.admire("end");
        app.stepper = &HeadlessHost::step;
        app.leave();
    });
    if (!finished)
        app.child.admire("stuck");

    const std::size_t errors = reportErrors(who, app);
    return {
        finished && errors == 0,
        join({record.category.key(), record.key, record.ASFileName, finished ? "yes" : "no", std::to_string(errors),
              decimal(load.count()), decimal(watch.percentile(0.5).count()), decimal(watch.percentile(0.99).count()),
              decimal(peakMebibytes()), decimal(watch.corePercent()), decimal(waiting.corePercent())},
             "\t")};
}

bool visitInLaps(const TestApp::Setup& setup, const std::vector<ButtonRecord>& records, int laps)
{
    TestApp app(setup);
    app.stepper = [](HeadlessHost& host) {
        host.step();
        host.paint();
    };
    // Printed first, so that the output's buffer is in the heap before the first lap ends.
    std::printf("%zu entries, %d laps\n", records.size(), laps);
    bool finished = true;
    for (int lap = 1; lap <= laps; ++lap) {
        for (const ButtonRecord& record : records)
            finished &= attempt(record.category.key() + "/" + record.key, [&] {
                app.open(record.category.key(), record.key);
                Player::play(app.child, record);
                app.leave();
            });
        finished &= attempt("the list", [&] { app.goToList(); });
        app.child.wait(5s);
        std::printf("Lap %d: %.1f MiB resident, %.2f MiB of heap in use, %.1f MiB at the peak\n", lap,
                    residentMebibytes(), heapMebibytes(), peakMebibytes());
        std::fflush(stdout);
    }
    return reportErrors("laps", app) == 0 && finished;
}

Outcome visitShell(const TestApp::Setup& setup, const std::vector<std::string>& categories, const std::string& out)
{
    const auto walk = [&](const TestApp::Setup& appSetup, const std::function<void(TestApp&)>& route) {
        TestApp app(appSetup);
        app.child.onAdmire = [&](const std::string& name) { photograph(app, out + "/shell/" + name); };
        const bool finished = attempt("shell", [&] { route(app); });
        return reportErrors("shell", app) == 0 && finished;
    };
    std::vector<std::string> rows;
    const auto walkMenusAtRest = [&](TestApp& app) {
        Stopwatch watch;
        app.stepper = [&watch](HeadlessHost& host) { watch.step(host); };
        walkMenus(app, categories, [&](const std::string& screen) {
            watch = {.isRunning = true};
            app.child.wait(restingTime);
            watch.isRunning = false;
            rows.push_back(join({"shell", screen, "", "yes", std::to_string(app.errors().size()), "",
                                 decimal(watch.percentile(0.5).count()), decimal(watch.percentile(0.99).count()),
                                 decimal(peakMebibytes()), decimal(watch.corePercent()), ""},
                                "\t"));
        });
    };
    const tests::ExampleSite site;
    TestApp::Setup withServices = setup;
    withServices.settingsFile = site.settingsFile();
    const bool isClean = walk(setup, walkMenusAtRest) && walk(setup, walkPopups) && walk(withServices, walkServices);
    return {isClean, join(rows, "\n")};
}

} // namespace pipkinvale::tour
