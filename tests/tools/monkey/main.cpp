// Plays the app as a toddler would, to find crashes, dead ends and leftovers.

#include "platform/data/Json.h"
#include "tests/support/ExampleSite.h"
#include "tests/tools/Arguments.h"
#include "tests/tools/monkey/Monkey.h"

#include <cmath>
#include <cstdio>

namespace pipkinvale::monkey {
namespace {

constexpr const char* usage =
    "usage: pipkinvale-monkey [--seed N] [--minutes M] [--size WxH] [--only CATEGORY] [--adverts]\n"
    "  --every-entry goes on past the minutes until every entry has been visited";

/// Seeds take turns with the two category lists and the two advert networks.
std::string flagsFor(int seed)
{
    // Seeds 1, 2, 3 and 6 give the four combinations: neither flag, the first, the second, both.
    return writeJson(Value::Record{
        {"Show_Ads", true}, {"Selection_Screen_GP", seed % 2 == 0}, {"ironsource_russia_gp", seed % 3 == 0}});
}

// Returns 1 for a finding and 0 for none. What is thrown before the monkey runs, such as for an
// unknown category, goes on to main().
int run(Arguments arguments)
{
    const int seed = arguments.number("--seed", 1);
    const int minutes = arguments.number("--minutes", 10);
    TestApp::Setup setup{.screen = arguments.size("--size", "1280x720"), .seed = std::uint64_t(seed)};
    const std::string only = arguments.text("--only");
    const bool everyEntry = arguments.flag("--every-entry");
    // Declared out here, ahead of the monkey, so that the site outlives the app that is set up to
    // use it.
    std::optional<tests::ExampleSite> site;
    if (arguments.flag("--adverts")) {
        setup.settingsFile = site.emplace().settingsFile();
        site->serve("/flags.json", flagsFor(seed));
    }
    arguments.rest(0);

    std::vector<ButtonRecord> records = builtCatalogue().records();
    std::erase_if(records, [&](const ButtonRecord& record) { return !only.empty() && record.category.key() != only; });
    // An empty list must stop here, since Monkey::run() divides by its length.
    if (records.empty())
        throw std::invalid_argument("the catalogue has no " + only);

    // Takes a copy of the records, as their number is still needed for the last report. The monkey
    // is made outside the try block so that the handler can still ask it for its whereabouts and a
    // screenshot.
    Monkey monkey(setup, records);
    try {
        monkey.run(std::chrono::minutes(minutes), everyEntry);
    } catch (const std::exception& finding) {
        const std::string picture = "monkey-" + std::to_string(seed) + ".png";
        writeFile(picture, monkey.app().host().screenshot().toPng());
        std::printf("Seed %d, %s: %s (see %s)\n", seed, monkey.whereabouts().c_str(), finding.what(), picture.c_str());
        return 1;
    }
    // The minutes are those simulated, rounded, and can exceed the number asked for, as the last
    // visit is played to its end.
    std::printf("Seed %d found nothing in %d minutes, and reached %zu of %zu entries\n", seed,
                int(std::round(monkey.elapsed() / 1min)), monkey.entriesReached(), records.size());
    return 0;
}

} // namespace
} // namespace pipkinvale::monkey

int main(int count, char** words)
{
    try {
        return pipkinvale::monkey::run({count, words});
    } catch (const std::exception& error) {
        // Exit code 2 keeps a run that could not be set up apart from one with a finding, which
        // ends with 1.
        std::fprintf(stderr, "%s\n%s\n", error.what(), pipkinvale::monkey::usage);
        return 2;
    }
}
