#include "platform/host/WindowHost.h"

#include "platform/host/StageWindow.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>

namespace platform {
namespace {

constexpr Size largestDefaultWindow{1920, 1080};
constexpr double defaultShareOfScreen = 0.85;
/// In the background nothing is seen, so ticks are run in batches; short enough for the loop to catch up on them all.
constexpr Duration backgroundInterval = 200ms;

QSize windowSize(const WindowSetup& setup, const QScreen& screen)
{
    if (setup.fullscreen)
        return screen.size();
    if (setup.size)
        return {int(setup.size->width), int(setup.size->height)};
    const QSize largest(int(largestDefaultWindow.width), int(largestDefaultWindow.height));
    return largest.scaled(largest.boundedTo(screen.availableSize() * defaultShareOfScreen), Qt::KeepAspectRatio);
}

RuntimeSetup runtimeSetup(const WindowSetup& setup, const QScreen& screen)
{
    const QSize pixels = windowSize(setup, screen) * screen.devicePixelRatio();
    const auto [shorter, longer] = std::minmax({pixels.width(), pixels.height()});
    return {.screen = {double(longer), double(shorter)},
            .seed = QRandomGenerator::system()->generate64(),
            .folders = setup.folders,
            .device = DeviceProfile::ofThisMachine(),
            .usesSpeakers = true,
            .opensLinks = true};
}

/// Turns the loop by the real clock, paints at most once for each refresh of the display, and sleeps in between.
class Pacer {
public:
    explicit Pacer(StageWindow& window) : m_window(window)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.callOnTimeout([this] { turn(); });
    }

    /// The app's time starts here.
    void start()
    {
        m_start = std::chrono::steady_clock::now();
        plan();
    }

    void catchUp() { Loop::current().advanceTo(clock()); }

    void plan()
    {
        if (device().hasQuit())
            return QCoreApplication::exit();
        if (const std::optional<Duration> due = nextTurn())
            m_timer.start(std::chrono::ceil<std::chrono::milliseconds>(std::clamp<Duration>(*due - clock(), 0ms, 1h)));
        else
            m_timer.stop();
    }

private:
    Duration clock() const { return std::chrono::steady_clock::now() - m_start; }
    Duration refreshInterval() const { return 1s / std::clamp(m_window.screen()->refreshRate(), 30.0, 120.0); }

    void turn()
    {
        catchUp();
        if (now() >= m_nextRefresh && wantsRefresh()) {
            // Keeps to a steady beat while there is one, and starts a new one after a rest.
            const bool isOnBeat = now() - m_nextRefresh < refreshInterval() / 2;
            m_nextRefresh = (isOnBeat ? m_nextRefresh : now() - refreshInterval() / 4) + refreshInterval();
            if (m_window.isBehind())
                m_window.present();
        }
        plan();
    }

    bool wantsRefresh() const { return m_window.isBehind() || Loop::current().isAnimating(); }

    std::optional<Duration> nextTurn() const
    {
        std::optional<Duration> due = Loop::current().nextDue();
        if (wantsRefresh())
            due = std::min(due.value_or(m_nextRefresh), m_nextRefresh);
        if (due && !m_window.isPresent())
            due = std::max(*due, now() + backgroundInterval);
        return due;
    }

    StageWindow& m_window;
    QTimer m_timer;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    Duration m_nextRefresh{0};
};

} // namespace

struct WindowHost::Parts {
    explicit Parts(const WindowSetup& windowSetup) : setup(windowSetup) {}

    WindowSetup setup;
    int argumentCount = 1;
    char* arguments[2] = {setup.title.data(), nullptr};
    QGuiApplication application{argumentCount, arguments};
    Runtime runtime{runtimeSetup(setup, *application.primaryScreen())};
};

WindowHost::WindowHost(const WindowSetup& setup) : m_parts(std::make_unique<Parts>(setup)) {}

WindowHost::~WindowHost() = default;

void WindowHost::run()
{
    const WindowSetup& setup = m_parts->setup;
    std::optional<Pacer> pacer;
    StageWindow window({[&] { pacer->catchUp(); }, [&] { pacer->plan(); }});
    pacer.emplace(window);
    window.setTitle(QString::fromStdString(setup.title));
    window.resize(windowSize(setup, *window.screen()));
    if (setup.fullscreen)
        window.showFullScreen();
    else
        window.showNormal();
    pacer->start();
    // Not QGuiApplication's: that first starts the bridge to the accessibility bus, and waits for the session bus to
    // answer. The window is drawn by the app itself and offers nothing to read out, so that wait would only hold up
    // the first frame.
    QCoreApplication::exec();
    if (!device().failure().empty())
        throw std::runtime_error(device().failure());
}

} // namespace platform
