// Walks by touch to every entry of the catalogue, and writes screenshots and measurements.

#include "tests/tools/Arguments.h"
#include "tests/tools/tour/ContactSheet.h"
#include "tests/tools/tour/Visit.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pipkinvale::tour {
namespace {

constexpr const char* usage =
    "usage: pipkinvale-tour OUT [--size WxH] [--lang CODE] [--only CATEGORY[/BUTTON]|shell] [--jobs N]\n"
    "       pipkinvale-tour --laps N [--size WxH] [--only CATEGORY[/BUTTON]]";

/// The allocator keeps a few freed blocks of each size for every thread, and counts them as in use. That is up to a few
/// hundred kilobytes a thread, and changes from lap to lap, which would hide what a lap leaves behind or add to it. So
/// the laps run with that cache off: the process starts itself again with the allocator's setting for it. A heap
/// profiler would lose the process there; with GLIBC_TUNABLES=glibc.malloc.tcache_count=0 set beforehand it runs
/// straight on.
void measureHeapExactly(char** words)
{
    constexpr const char* setting = "glibc.malloc.tcache_count=0";
    const char* settings = std::getenv("GLIBC_TUNABLES");
    if (settings && contains(settings, setting))
        return;
    const std::string all = settings && *settings ? std::string(settings) + ":" + setting : setting;
    setenv("GLIBC_TUNABLES", all.c_str(), 1);
    execv("/proc/self/exe", words);
    std::perror("the heap figures include the allocator's cache, since the tour could not start again without it");
}

/// Runs each job in a process of its own, so that it has its own peak memory and a crash ends only that one.
bool runSideBySide(const std::vector<std::function<bool()>>& jobs, int atOnce)
{
    bool allPassed = true;
    int running = 0;
    const auto awaitOne = [&] {
        int status = 1;
        wait(&status);
        allPassed = allPassed && status == 0;
        --running;
    };
    for (const auto& job : jobs) {
        if (running == atOnce)
            awaitOne();
        const pid_t process = fork();
        if (process == 0)
            _exit(job() ? 0 : 1);
        if (process < 0)
            throw std::runtime_error("cannot start a process");
        ++running;
    }
    while (running > 0)
        awaitOne();
    return allPassed;
}

int run(Arguments arguments)
{
    TestApp::Setup setup{.screen = arguments.size("--size", "1920x1080")};
    setup.device.language = arguments.text("--lang", "en");
    const std::string only = arguments.text("--only");
    const int atOnce = arguments.number("--jobs", int(std::max(1u, std::thread::hardware_concurrency())));
    const int laps = arguments.has("--laps") ? arguments.number("--laps", 1) : 0;
    const std::vector<std::string> rest = arguments.rest(laps > 0 ? 0 : 1);

    std::vector<ButtonRecord> records;
    std::vector<std::string> categories;
    for (const ButtonRecord& record : builtCatalogue().records()) {
        const std::string& category = record.category.key();
        const bool isChosen = only.empty() || only == category || only == category + "/" + record.key;
        if (isChosen)
            records.push_back(record);
        if ((isChosen || only == "shell") && std::ranges::count(categories, category) == 0)
            categories.push_back(category);
    }
    if (categories.empty())
        throw std::invalid_argument("the catalogue has no " + only);
    if (laps > 0)
        return visitInLaps(setup, records, laps) ? 0 : 1;

    const std::string& out = rest.front();
    const TemporaryFolder rows;
    const auto rowFile = [&](const ButtonRecord& record) {
        return rows.path() + "/" + record.category.key() + record.key;
    };
    const std::string shellRows = rows.path() + "/shell";
    std::vector<std::function<bool()>> jobs{[&] {
        const Outcome outcome = visitShell(setup, categories, out);
        writeFile(shellRows, outcome.row);
        return outcome.isClean;
    }};
    for (const ButtonRecord& record : records)
        jobs.push_back([&] {
            const Outcome outcome = visit(setup, record, out);
            writeFile(rowFile(record), outcome.row);
            return outcome.isClean;
        });
    const bool passed = runSideBySide(jobs, atOnce);

    std::string table = std::string(header) + "\n";
    for (const ButtonRecord& record : records) {
        const std::string crashed =
            join({record.category.key(), record.key, record.ASFileName, "no", "1\t\t\t\t\t\t"}, "\t");
        table += readFile(rowFile(record)).value_or(crashed) + "\n";
    }
    if (const std::optional<std::string> menus = readFile(shellRows); menus && !menus->empty())
        table += *menus + "\n";
    writeFile(out + "/tour.tsv", table);
    categories.push_back("shell");
    for (const std::string& category : categories)
        writeContactSheet(out + "/" + category);
    std::printf("%sThe tour %s; see %s\n", table.c_str(), passed ? "passed" : "FAILED", out.c_str());
    return passed ? 0 : 1;
}

} // namespace
} // namespace pipkinvale::tour

int main(int count, char** words)
{
    try {
        if (pipkinvale::Arguments(count, words).has("--laps"))
            pipkinvale::tour::measureHeapExactly(words);
        return pipkinvale::tour::run({count, words});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n%s\n", error.what(), pipkinvale::tour::usage);
        return 2;
    }
}
