#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

void logError(const std::string& message)
{
    if (LogCapture::exists())
        LogCapture::current().errors.push_back(message);
    else
        std::fprintf(stderr, "error: %s\n", message.c_str());
}

void logMissingFile(const std::string& path)
{
    logError("missing file: " + path);
}

void logWarning(const std::string& message)
{
    if (LogCapture::exists())
        LogCapture::current().warnings.push_back(message);
    else
        std::fprintf(stderr, "warning: %s\n", message.c_str());
}

} // namespace platform
