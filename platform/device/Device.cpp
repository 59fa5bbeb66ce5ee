/*
 * Describes the machine, works out the local date from the app's clock, opens links and passes
 * lifecycle changes and the back key to listeners. The four ways to register share listen(), which
 * puts a task on one of the lists and hands it to the caller's scope. Since the lists hold tasks
 * weakly, a listener goes quiet once it is cancelled or its owner lets go of it.
 */
#include "platform/device/Device.h"

#include "platform/core/Log.h"
#include "platform/data/Url.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QLocale>
#include <QSysInfo>
#include <QUrl>

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view mailAndStoreSchemes[] = {"mailto", "market", "amzn", "itms-apps"};

Handle listen(Scope& scope, TaskList<ActionTask>& listeners, Action action)
{
    const auto listener = std::make_shared<ActionTask>();
    listener->callback = std::make_shared<Action>(std::move(action));
    listeners.add(listener);
    return scope.adopt(listener);
}

std::string nameOfThisSystem()
{
    // The kernel's own name will not do everywhere: "darwin" would pass for Windows.
    const QString kernel = QSysInfo::kernelType();
    // Android runs on a Linux kernel, so without the product check it would be reported as
    // "Linux".
    if (kernel == "darwin" || QSysInfo::productType() == "android")
        return QSysInfo::productType().toStdString();
    return kernel == "winnt" ? "Windows" : "Linux";
}

} // namespace

DeviceProfile DeviceProfile::ofThisMachine()
{
    const QDateTime time = QDateTime::currentDateTime();
    return {.systemName = nameOfThisSystem(),
            .processor = QSysInfo::currentCpuArchitecture().startsWith("arm") ? "ARM" : "x86",
            .language = QLocale::system().uiLanguages().value(0, "en").toStdString(),
            .startedAt = time.toMSecsSinceEpoch(),
            .aheadOfUtc = std::chrono::seconds(time.offsetFromUtc())};
}

Device::Device(DeviceProfile profile, bool opensLinks) : m_profile(std::move(profile)), m_opensLinks(opensLinks) {}

Date Device::date() const
{
    using namespace std::chrono;
    const milliseconds sinceEpoch(m_profile.startedAt + std::int64_t(now().count()));
    // The offset is added before rounding down to days, so that the date turns at local midnight.
    // Two hours ahead of UTC, a start at noon UTC on the 15th plus ten hours gives the 16th. The
    // epoch milliseconds returned stay without the offset.
    const year_month_day day(sys_days(floor<days>(sinceEpoch + m_profile.aheadOfUtc)));
    return {int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())), sinceEpoch.count()};
}

Handle Device::onActivate(Scope& scope, Action action)
{
    return listen(scope, m_activateListeners, std::move(action));
}

Handle Device::onDeactivate(Scope& scope, Action action)
{
    return listen(scope, m_deactivateListeners, std::move(action));
}

Handle Device::onBackKey(Scope& scope, Action action)
{
    return listen(scope, m_backKeyListeners, std::move(action));
}

Handle Device::captureBackKey(Scope& scope, Action action)
{
    return listen(scope, m_backKeyCaptors, std::move(action));
}

bool Device::openLink(const std::string& url)
{
    const auto parts = Url::parse(url);
    if (!parts || !(parts->isWeb() || std::ranges::count(mailAndStoreSchemes, parts->scheme))) {
        logWarning("refused to open " + url);
        return false;
    }
    // Recorded even when links are not to be opened; the call then reports success without
    // involving the system.
    m_openedLinks.push_back(url);
    return !m_opensLinks || QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void Device::setActive(bool active)
{
    if (m_active == active)
        return;
    // Set before the listeners run, so that one asking isActive() sees the new state.
    m_active = active;
    (active ? m_activateListeners : m_deactivateListeners).run();
}

void Device::pressBackKey()
{
    // The list is in order of arming, so the last captor is the newest. The copied shared pointers
    // keep it alive while it runs, even if its callback closes its own scope.
    if (const auto captors = m_backKeyCaptors.active(); !captors.empty())
        captors.back()->run();
    else
        m_backKeyListeners.run();
}

} // namespace platform
