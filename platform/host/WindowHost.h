#pragma once

#include "platform/host/Runtime.h"

namespace platform {

struct WindowSetup {
    std::string title;
    /// In the desktop's units, for a window that is not fullscreen. Without one it takes most of the screen.
    std::optional<Size> size;
    bool fullscreen = false;
    Folders folders;
};

/// Runs an app in a real window, on the real clock, with the machine's speakers and fresh chance.
/// The stage is measured once, in pixels of the screen; a window of another size shows it scaled to fit.
class WindowHost {
public:
    /// Nothing may have started Qt before.
    explicit WindowHost(const WindowSetup& setup);
    ~WindowHost();

    /// Shows the window, and returns when it is closed or the app has quit. Throws std::runtime_error with the reason
    /// when the app has failed.
    void run();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace platform
