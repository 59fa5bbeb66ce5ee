/*
 * Starts the program: reads the options, then prints the help or the version, or opens the window
 * and runs the app in it. The folders are settled before anything is shown, so a wrong path ends
 * with one line on the error stream. Failures travel as exceptions up to main, which turns them
 * into the exit status.
 */
#include "app/App.h"
#include "app/Options.h"
#include "platform/host/WindowHost.h"

#include <QStandardPaths>

#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace pipkinvale;

constexpr const char* appName = "Pipkinvale";
constexpr int usageFailure = 2;

fs::path programFolder(const char* calledAs)
{
    std::error_code error;
    // On Linux this link leads to the running program, however it was called. Where it cannot be
    // read, the name from the command line has to do.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return fs::weakly_canonical(error ? calledAs : program).parent_path();
}

fs::path contentFolder(const Options& options, const fs::path& program)
{
    if (!options.content.empty()) {
        if (!fs::is_directory(options.content))
            throw UsageError("there is no content folder at " + options.content);
        return fs::canonical(options.content);
    }
    // The installed content is preferred to the built one. Joining with an absolute path yields
    // that path itself, so these may be relative to the program or absolute.
    for (const char* beside : {PIPKINVALE_INSTALLED_CONTENT, PIPKINVALE_BUILT_CONTENT})
        if (fs::is_directory(program / beside))
            return fs::canonical(program / beside);
    throw UsageError("the content folder is missing; build it with ./run build, or name it with --content");
}

std::string userFolder(QStandardPaths::StandardLocation kind)
{
    return QStandardPaths::writableLocation(kind).toStdString() + "/" + appName;
}

platform::Folders folders(const Options& options, const fs::path& program)
{
    const fs::path content = contentFolder(options, program);
    const fs::path assetPack = content.parent_path() / "asset-pack";
    // A storage folder that does not exist yet is accepted; just a file in its place is refused.
    if (fs::exists(options.storage) && !fs::is_directory(options.storage))
        throw UsageError(options.storage + " is not a folder");
    // An empty assetPack stands for a pack that is not there.
    return {.application = content,
            .storage = options.storage.empty() ? userFolder(QStandardPaths::GenericDataLocation) : options.storage,
            .assetPack = fs::is_directory(assetPack) ? assetPack : "",
            .pictures = userFolder(QStandardPaths::PicturesLocation)};
}

/// Qt would abort, with a page of advice about plugins.
void requireDisplay()
{
#ifdef Q_OS_LINUX
    // One of the three variables is enough to go on. QT_QPA_PLATFORM counts because it can choose
    // a platform plugin that needs no display, such as offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw std::runtime_error("there is no display to open a window on");
#endif
}

void play(const Options& options, const fs::path& program)
{
    const platform::WindowSetup setup{appName, options.size, options.fullscreen, folders(options, program)};
    requireDisplay();
    // The host is made before the app and so destroyed after it, as the app needs a runtime that
    // outlives it.
    platform::WindowHost host(setup);
    const App app(options.settings);
    host.run();
}

} // namespace

int main(int count, char** arguments)
{
    try {
        // The range starts at arguments + 1 to leave out the program's name.
        const Options options = Options::parse({arguments + 1, arguments + count});
        if (options.task == Options::Task::ShowHelp)
            std::fputs(Options::help(), stdout);
        else if (options.task == Options::Task::ShowVersion)
            std::printf("%s %s\n", appName, PIPKINVALE_VERSION);
        else
            play(options, programFolder(arguments[0]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pipkinvale: %s\n", error.what());
        // A mistake in the command exits with 2 and any other failure with EXIT_FAILURE, so
        // scripts can tell them apart.
        return dynamic_cast<const UsageError*>(&error) ? usageFailure : EXIT_FAILURE;
    }
}
