#pragma once

#include "platform/core/Log.h"
#include "platform/host/Runtime.h"
#include "platform/render/Renderer.h"

namespace platform {

/// Runs an app without a window, on a virtual clock, as fast as it can. The same seed and touches give the same
/// frames and sounds. Touches are injected through `Input::current()`.
class HeadlessHost {
public:
    static constexpr Duration refreshInterval{1000.0 / 60};

    explicit HeadlessHost(const RuntimeSetup& setup = {});
    ~HeadlessHost();

    /// One refresh of the display. A prompt server's answer to a request arrives in the next one.
    void step();
    void run(Duration time);
    /// Steps until the condition holds; false when `limit` passes first.
    bool runUntil(const std::function<bool()>& condition, Duration limit = 30s);

    /// Brings the picture of the stage up to date, as a window does after each step. False when nothing had changed.
    bool paint();
    Image screenshot();
    /// What has been logged; a test fails on any error.
    LogCapture& log() { return m_log; }

private:
    LogCapture m_log;
    Runtime m_runtime;
    /// Made when it is first needed: most runs never paint.
    std::optional<Renderer> m_renderer;
};

} // namespace platform
