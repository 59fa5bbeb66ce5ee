/*
 * Runs the studio's command line. main hands the words to run, which settles the command and the
 * pack folder, then passes the remaining words to one function per command. Those functions take
 * what they know out of a shared Arguments object, so whatever remains can be refused as a
 * mistake. The number they return is the exit status of the program: 0 for success, 1 for errors
 * in the work, while a UsageError ends in the usage text and status 2.
 */
#include "platform/clip/ClipFormat.h"
#include "studio/kit/Files.h"
#include "studio/kit/art/PictureSet.h"
#include "studio/kit/build/ContactSheet.h"
#include "studio/kit/build/PackBuilder.h"
#include "studio/kit/sound/check/SoundCheck.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <thread>
#include <utility>

namespace studio {
namespace {

namespace fs = std::filesystem;

constexpr const char* usage = R"(usage: pipkinvale-studio [build] [--only RECIPE]... [--jobs N] [--pack FOLDER]
       pipkinvale-studio listen [--only RECIPE]... [--jobs N] [--pack FOLDER]
       pipkinvale-studio sheet CLIPFILE[:child.path] OUT.png [--frames N] [--children] [--view X,Y,WIDTH,HEIGHT]
       pipkinvale-studio pictures OUT.png NAME...
       pipkinvale-studio find WORD...
       pipkinvale-studio recipes

CLIPFILE is a file, or a path in the pack as its recipe gives it.
)";

// Not derived from std::exception, so it reaches its own handler in main and never the general
// one.
struct UsageError {};

/// The words of the command line that have not been taken yet.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_words(std::move(words)) {}

    // Removes every repeat of the flag, so giving it twice does no harm.
    bool takeFlag(const std::string& name) { return std::erase(m_words, name) > 0; }

    std::optional<std::string> takeOption(const std::string& name)
    {
        const auto found = std::ranges::find(m_words, name);
        // The distance is 0 when the name is absent and 1 when it is the last word, with no value
        // after it. In the second case the name stays in the list, for finish() or take() to
        // refuse. A value may itself begin with a dash, as in "--view -400,-300,800,600".
        if (m_words.end() - found < 2)
            return std::nullopt;
        const std::string value = found[1];
        m_words.erase(found, found + 2);
        return value;
    }

    std::string take()
    {
        // A word with a dash is refused here, so a misspelt option is never taken for a file or a
        // picture name. Callers must therefore take their options first.
        if (m_words.empty() || m_words.front().starts_with('-'))
            throw UsageError{};
        const std::string word = m_words.front();
        m_words.erase(m_words.begin());
        return word;
    }

    bool isEmpty() const { return m_words.empty(); }

    void finish() const
    {
        if (!isEmpty())
            throw UsageError{};
    }

private:
    std::vector<std::string> m_words;
};

int countIn(const std::string& text)
{
    // atoi gives 0 for text that does not start with a number, so "many" is refused along with "0"
    // and "-3".
    const int count = std::atoi(text.c_str());
    if (count < 1)
        throw UsageError{};
    return count;
}

int usualJobs()
{
    const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
    return level && std::atoi(level) > 0 ? std::atoi(level) : int(std::thread::hardware_concurrency());
}

PackOptions packOptions(Arguments& arguments, const fs::path& pack)
{
    PackOptions options{.project = PIPKINVALE_PROJECT_DIR, .pack = pack, .jobs = usualJobs()};
    // Throws if the program file cannot be read, which main reports with status 1.
    options.compiled = fs::last_write_time(PIPKINVALE_STUDIO_PROGRAM);
    // std::endl flushes, so each line appears as the work goes on, even through a pipe.
    options.progress = [](const std::string& line) { std::cout << line << std::endl; };
    if (const auto jobs = arguments.takeOption("--jobs"))
        options.jobs = countIn(*jobs);
    // Each pass removes one --only and its value, so the option can be repeated. With none given
    // the set stays empty, which listen tests for.
    while (const auto recipe = arguments.takeOption("--only"))
        options.only.insert(*recipe);
    // Leftover words are refused here, before build or listen has cooked anything.
    arguments.finish();
    return options;
}

int tell(const PackReport& report, const fs::path& pack)
{
    std::cout << "Cooked " << report.cooked << " of " << Cookbook::defined().recipes.size() << " recipes; "
              << report.files << " files in " << pack.string() << std::endl;
    for (const std::string& error : report.errors)
        std::cerr << "error: " << error << '\n';
    return report.errors.empty() ? 0 : 1;
}

int build(Arguments& arguments, const fs::path& pack)
{
    return tell(buildPack(Cookbook::defined(), packOptions(arguments, pack)), pack);
}

int listen(Arguments& arguments, const fs::path& pack)
{
    // Only a recipe that is cooked tells what its sounds should be.
    PackOptions options = packOptions(arguments, pack);
    if (options.only.empty())
        for (const auto& recipe : Cookbook::defined().recipes)
            options.only.insert(recipe.name);
    const PackReport report = buildPack(Cookbook::defined(), options);
    // A pack with errors ends the command here, before the sounds are checked.
    if (const int status = tell(report, pack))
        return status;

    const SoundFindings findings = checkSounds(report.sounds, options.jobs);
    // These three lists are for information and go to standard output. Only faults go to standard
    // error and make the status 1.
    for (const std::string& line : findings.unchecked)
        std::cout << "unchecked: " << line << '\n';
    for (const std::string& line : findings.misheard)
        std::cout << "misheard: " << line << '\n';
    for (const std::string& line : findings.worseThanPlain)
        std::cout << "worse than plain: " << line << '\n';
    for (const std::string& fault : findings.faults)
        std::cerr << "error: " << fault << '\n';
    std::cout << report.sounds.size() << " sounds with " << findings.loops << " loops: " << findings.faults.size()
              << " faults; " << findings.misheard.size() << " of " << findings.lines << " lines misheard\n";
    // Turns a fraction into a whole percentage: 0.946 becomes 95.
    const auto percent = [](const sound::Hearing& hearing) { return std::lround(100 * hearing.accuracy()); };
    std::cout << "Heard freely, " << percent(findings.heardFreely) << " % of " << findings.heardFreely.words
              << " words are right; read plainly, " << percent(findings.heardPlainly) << " %\n";
    return findings.faults.empty() ? 0 : 1;
}

int sheet(Arguments& arguments, const fs::path& pack)
{
    // Options go first, so that they may stand before or after the two file names: take() below
    // would stop at a dash.
    SheetOptions options{.children = arguments.takeFlag("--children")};
    if (const auto frames = arguments.takeOption("--frames"))
        options.frames = countIn(*frames);
    if (const auto text = arguments.takeOption("--view")) {
        Rect& view = options.view.emplace();
        // sscanf returns how many numbers it filled in, so "0,0,800" gives 3 and is refused.
        if (std::sscanf(text->c_str(), "%lf,%lf,%lf,%lf", &view.x, &view.y, &view.width, &view.height) != 4)
            throw UsageError{};
    }
    const std::string subject = arguments.take(), output = arguments.take();
    arguments.finish();

    std::string file = subject.substr(0, subject.find(':'));
    // Skips the colon: "a/b:hand.tip" gives the file "a/b" and the part "hand.tip". Without a
    // colon, size + 1 would lie past the end and substr would throw; the min turns that into an
    // empty part.
    options.part = subject.substr(std::min(file.size() + 1, subject.size()));
    // An existing file wins over a path in the pack. The extension is added only where it is
    // missing.
    if (!fs::is_regular_file(file))
        file = pack / (file.ends_with(platform::clipExtension) ? file : file + platform::clipExtension);
    writeFile(output, clipSheet(file, options));
    return 0;
}

int pictures(Arguments& arguments)
{
    const std::string output = arguments.take();
    std::vector<std::pair<std::string, Art>> found;
    int status = 0;
    do {
        const std::string name = arguments.take();
        // An unknown name is reported but does not stop the loop: the sheet is still written with
        // the pictures that were found, and the status is 1.
        try {
            found.emplace_back(name, picture(name));
        } catch (const std::invalid_argument& unknown) {
            std::cerr << "error: " << unknown.what() << '\n';
            status = 1;
        }
    } while (!arguments.isEmpty());
    writeFile(output, artSheet(found));
    return status;
}

int find(Arguments& arguments)
{
    // The body runs before the test, so a command with no word at all fails in take() with the
    // usage text.
    do {
        const std::string word = arguments.take();
        std::vector<std::string> names = pictureNames();
        // Keeps the names that contain the word anywhere. If none does, the line lists similar
        // names instead, and the status is still 0.
        std::erase_if(names, [&](const std::string& name) { return name.find(word) == std::string::npos; });
        std::cout << word << (names.empty() ? ": none, but" : ":");
        for (const std::string& name : names.empty() ? pictureNamesLike(word) : names)
            std::cout << ' ' << name;
        std::cout << '\n';
    } while (!arguments.isEmpty());
    return 0;
}

int recipes()
{
    for (const auto& recipe : Cookbook::defined().recipes)
        std::cout << recipe.name << '\t' << recipe.folder << '\n';
    return 0;
}

int run(std::vector<std::string> words)
{
    // build is the default command: no words at all means "build", and "--jobs 4" becomes "build
    // --jobs 4".
    if (words.empty() || words.front().starts_with('-'))
        words.insert(words.begin(), "build");
    Arguments arguments(std::move(words));
    const std::string command = arguments.take();
    // Taken out here, ahead of the commands, so none of them meets --pack among its own words.
    const fs::path pack = arguments.takeOption("--pack").value_or(PIPKINVALE_CONTENT_DIR);
    if (command == "build")
        return build(arguments, pack);
    if (command == "listen")
        return listen(arguments, pack);
    if (command == "sheet")
        return sheet(arguments, pack);
    if (command == "pictures")
        return pictures(arguments);
    if (command == "find")
        return find(arguments);
    if (command == "recipes")
        return recipes();
    throw UsageError{};
}

} // namespace
} // namespace studio

int main(int count, char** words)
{
    try {
        // Skips the first word, which is the program's own name.
        return studio::run({words + 1, words + count});
    } catch (const studio::UsageError&) {
        std::cerr << studio::usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
