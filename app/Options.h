#pragma once

#include "platform/geometry/Geometry.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pipkinvale {

/// One line that tells the user what is wrong with the command.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the command line asks for. An empty path means the usual place.
struct Options {
    enum class Task { Play, ShowHelp, ShowVersion };

    /// Takes the arguments after the program's name. Throws UsageError.
    static Options parse(const std::vector<std::string>& arguments);
    static const char* help();

    Task task = Task::Play;
    std::optional<platform::Size> size;
    bool fullscreen = false;
    std::string storage;
    std::string content;
    std::string settings;
};

} // namespace pipkinvale
