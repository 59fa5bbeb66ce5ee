#pragma once

#include "platform/core/Current.h"

#include <string>
#include <vector>

namespace platform {

/// Something that should not happen. The app goes on; a test fails.
void logError(const std::string& message);
/// A file that the content should hold and does not. Counts as an error.
void logMissingFile(const std::string& path);
/// Trouble that the world outside may cause, such as a server that is down or a full disk.
void logWarning(const std::string& message);

/// While one exists, it collects what is logged in place of the standard error stream.
class LogCapture : public Current<LogCapture> {
public:
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

} // namespace platform
