#include "platform/core/Log.h"

#include <QString>

#include <cstdio>

namespace platform {
namespace {

/// A machine without a desktop or a sound server is no fault: the app has no use for the one, and plays silently
/// without the other. Qt has no switch for either complaint.
void logFromQt(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains("XDG_RUNTIME_DIR not set") && !message.contains("pa_context_connect() failed"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
}

// Before main(), since Qt complains while it starts up, and whoever needs it first starts it.
[[maybe_unused]] const QtMessageHandler qtsOwnHandler = qInstallMessageHandler(logFromQt);

} // namespace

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
