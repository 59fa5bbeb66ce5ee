#pragma once

#include "platform/core/Current.h"
#include "platform/core/Scope.h"
#include "platform/core/TaskList.h"

#include <cstdint>

namespace platform {

/// What the app can learn about the device. The defaults are those of every headless run.
struct DeviceProfile {
    std::string systemName = "Linux";
    /// "ARM" or "x86".
    std::string processor = "x86";
    /// The user's first language, such as "en" or "pt-BR".
    std::string language = "en";
    /// When the app started, in milliseconds since the Unix epoch: noon of 15 June 2024.
    std::int64_t startedAt = 1'718'452'800'000;
    std::chrono::seconds aheadOfUtc{0};

    static DeviceProfile ofThisMachine();
};

/// A moment on the local calendar. Months and days count from 1.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    std::int64_t epochMilliseconds = 0;
};

/// The device that the app runs on: its profile, the app's lifecycle, the back key and links.
class Device : public Current<Device> {
public:
    Device(DeviceProfile profile, bool opensLinks);

    const DeviceProfile& profile() const { return m_profile; }
    /// Follows the app's clock.
    Date date() const;

    // Listeners run in the order of their arming.
    Handle onActivate(Scope& scope, Action action);
    Handle onDeactivate(Scope& scope, Action action);
    Handle onBackKey(Scope& scope, Action action);
    /// For what covers the whole app, such as a dialog: while it is armed, the newest of these alone hears the key.
    Handle captureBackKey(Scope& scope, Action action);

    /// False while the app is in the background.
    bool isActive() const { return m_active; }
    void setKeepAwake(bool awake) { m_keepsAwake = awake; }
    bool keepsAwake() const { return m_keepsAwake; }
    /// The host ends the app after this turn.
    void quit() { m_hasQuit = true; }
    bool hasQuit() const { return m_hasQuit; }
    /// The same for an app that cannot go on, which the host reports with the reason.
    void fail(std::string reason)
    {
        m_failure = std::move(reason);
        quit();
    }
    /// Empty unless the app has failed.
    const std::string& failure() const { return m_failure; }

    /// Hands a web, mail or app store address to the system. Any other kind is refused with a warning.
    bool openLink(const std::string& url);
    const std::vector<std::string>& openedLinks() const { return m_openedLinks; }

    // For hosts and tests

    /// Tells the listeners when that is a change.
    void setActive(bool active);
    void pressBackKey();

private:
    DeviceProfile m_profile;
    bool m_opensLinks;
    bool m_active = true;
    bool m_keepsAwake = false;
    bool m_hasQuit = false;
    std::string m_failure;
    TaskList<ActionTask> m_activateListeners;
    TaskList<ActionTask> m_deactivateListeners;
    TaskList<ActionTask> m_backKeyListeners;
    TaskList<ActionTask> m_backKeyCaptors;
    std::vector<std::string> m_openedLinks;
};

inline Device& device()
{
    return Device::current();
}

} // namespace platform
