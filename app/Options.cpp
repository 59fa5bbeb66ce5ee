/*
 * Turns the command line into Options, or throws a UsageError that names the faulty argument.
 * Arguments are read from left to right, and a later one overrides an earlier one, so --help
 * --version shows the version. Reading goes on after --help, so a mistake behind it is still
 * reported.
 */
#include "app/Options.h"

#include <charconv>

namespace pipkinvale {
namespace {

constexpr int shortestSide = 120;
constexpr int longestSide = 8192;

std::optional<int> parseSide(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // from_chars stops at the first character that is no digit, so "720p" is caught by comparing
    // the end. Empty text and numbers too large for an int come back as errors.
    if (error != std::errc() || end != text.end() || side < shortestSide || side > longestSide)
        return std::nullopt;
    return side;
}

platform::Size parseSize(std::string_view text)
{
    // Without an x the height stays empty and the size is refused. In "1280x720x2" the height
    // would be "720x2", which parseSide refuses.
    const std::size_t cross = text.find('x');
    const auto width = parseSide(text.substr(0, cross));
    const auto height = cross == text.npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (!width || !height)
        throw UsageError("--size takes WxH, such as 1280x720, with sides from " + std::to_string(shortestSide) +
                         " to " + std::to_string(longestSide) + ", not \"" + std::string(text) + "\"");
    return {double(*width), double(*height)};
}

} // namespace

Options Options::parse(const std::vector<std::string>& arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        const std::string name = argument.substr(0, argument.find('='));
        // Both --size=1280x720 and --size 1280x720 work. A following argument that starts with
        // "--" is not taken as a value, so such a folder name needs the form with "=". Each call
        // may use up an argument, so a branch must call this just once.
        const auto value = [&] {
            const bool follows = name == argument && next != arguments.end() && !next->starts_with("--");
            // For a bare name at the end of the line, min keeps the start within the text; the
            // result is empty and is refused.
            const std::string text = follows ? *next++ : argument.substr(std::min(name.size() + 1, argument.size()));
            return text.empty() ? throw UsageError(name + " needs a value") : text;
        };
        // Options without a value are compared whole, so --fullscreen=yes ends up as unknown.
        if (argument == "--help" || argument == "-h")
            options.task = Task::ShowHelp;
        else if (argument == "--version")
            options.task = Task::ShowVersion;
        else if (argument == "--fullscreen")
            options.fullscreen = true;
        else if (name == "--size")
            options.size = parseSize(value());
        else if (name == "--storage")
            options.storage = value();
        else if (name == "--content")
            options.content = value();
        else if (name == "--settings")
            options.settings = value();
        else
            throw UsageError("unknown option \"" + argument + "\"; --help lists the options");
    }
    return options;
}

const char* Options::help()
{
    return R"(Usage: pipkinvale [options]

Games, songs and stories for children aged two to five. Touch or click to play; Escape goes back.

  --size WxH       the size of the window, such as 1280x720
  --fullscreen     fill the screen
  --storage DIR    where choices and a child's work are kept (default: your data folder)
  --content DIR    the content pack (default: the one built or installed with the app)
  --settings FILE  addresses of outside services; without it nothing leaves this computer
  --help           show this text
  --version        show the version
)";
}

} // namespace pipkinvale
