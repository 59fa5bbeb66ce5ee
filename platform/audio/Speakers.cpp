#include "platform/audio/Speakers.h"

#include "platform/audio/Feeder.h"
#include "platform/audio/PulseDevice.h"
#include "platform/render/QtConvert.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace platform {

namespace {

using RealClock = std::chrono::steady_clock;

constexpr qsizetype bytesPerSample = 2 * sizeof(std::int16_t);

constexpr qsizetype bytesOf(RealClock::duration span)
{
    return bytesPerSample * qsizetype(Blend::sampleRate * span / 1s);
}

/// About 66 ms. Since each feed fills it to the top, a new sound waits no longer than the buffer lasts, however far
/// apart the feeds are. The sound server keeps a quarter of it for itself, plays that a piece at a time, and asks for
/// each piece again as it goes: so every 16.5 ms it makes room for 16.5 ms more. A larger buffer of which some is left
/// unused, so that the pieces are larger and fewer, misses more on a busy machine.
constexpr qsizetype bufferBytes = bytesOf(66ms);
/// How often the sound system's own news is read, such as that the device has gone.
constexpr auto newsInterval = 250ms;

/// The system's default output through Qt Multimedia, in push mode.
class QtDevice : public SoundDevice {
public:
    bool open() override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(Blend::sampleRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_sink->setBufferSize(bufferBytes);
        m_stream = m_sink->start();
        if (!m_stream || m_sink->state() == QAudio::StoppedState) {
            close();
            return false;
        }
        return true;
    }

    void close() override
    {
        m_stream = nullptr;
        if (const std::unique_ptr<QAudioSink> sink = std::move(m_sink))
            sink->stop();
    }

    std::optional<std::int64_t> room() override
    {
        const auto now = RealClock::now();
        // Nothing of ours is a Qt event, so no order runs inside the sound system's calls.
        if (now - m_lastNews >= newsInterval) {
            m_lastNews = now;
            QCoreApplication::processEvents();
        }
        // The device has gone, as when headphones are unplugged.
        if (!m_sink || m_sink->state() == QAudio::StoppedState)
            return std::nullopt;
        return m_sink->bytesFree();
    }

    std::int64_t size() const override { return m_sink ? m_sink->bufferSize() : bufferBytes; }

    std::int64_t write(std::span<const char> bytes) override
    {
        return m_stream ? std::max<qint64>(m_stream->write(bytes.data(), qint64(bytes.size())), 0) : 0;
    }

private:
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_stream = nullptr;
    RealClock::time_point m_lastNews;
};

std::unique_ptr<SoundDevice> systemDevice()
{
#ifdef PIPKINVALE_PULSE
    return std::make_unique<PulseDevice>(bufferBytes);
#else
    return std::make_unique<QtDevice>();
#endif
}

} // namespace

/// What the app asks of the sound thread. While the device is open, an order waits for the next feed, which is as
/// soon as it could be heard anyway; otherwise it wakes the thread.
class Speakers::Inbox {
public:
    using Order = std::function<void(Output&)>;

    void post(Order order)
    {
        const std::lock_guard lock(m_mutex);
        m_orders.push_back(std::move(order));
        if (m_waitsForOrders)
            m_arrived.notify_one();
    }

    void close()
    {
        const std::lock_guard lock(m_mutex);
        m_isClosed = true;
        m_arrived.notify_one();
    }

    /// Until the deadline, or without one until an order comes; nothing once closed.
    std::optional<std::vector<Order>> take(std::optional<RealClock::time_point> deadline)
    {
        std::unique_lock lock(m_mutex);
        if (deadline) {
            m_arrived.wait_until(lock, *deadline, [this] { return m_isClosed; });
        } else {
            m_waitsForOrders = true;
            m_arrived.wait(lock, [this] { return m_isClosed || !m_orders.empty(); });
            m_waitsForOrders = false;
        }
        if (m_isClosed)
            return {};
        return std::exchange(m_orders, {});
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<Order> m_orders;
    bool m_waitsForOrders = false;
    bool m_isClosed = false;
};

/// Lives on the sound thread, from its start to its end.
class Speakers::Output {
public:
    explicit Output(Inbox& inbox) : m_inbox(inbox) {}

    Feeder& feeder() { return m_feeder; }

    /// Until the inbox closes. Then the device is stopped and gone, before anything of the app that it plays for, and
    /// before Qt itself.
    void run()
    {
        while (const auto orders = m_inbox.take(m_feeder.next())) {
            for (const auto& order : *orders)
                order(*this);
            m_feeder.wake(RealClock::now());
        }
        m_feeder.close(RealClock::now());
        m_device.reset();
    }

private:
    Inbox& m_inbox;
    std::unique_ptr<SoundDevice> m_device = systemDevice();
    Feeder m_feeder{*m_device};
};

Speakers::Speakers() : m_inbox(std::make_unique<Inbox>())
{
    ensureQtRunning();
    m_thread.reset(QThread::create([inbox = m_inbox.get()] { Output(*inbox).run(); }));
    m_thread->setObjectName("speakers");
    m_thread->start();
}

Speakers::~Speakers()
{
    m_inbox->close();
    m_thread->wait();
}

int Speakers::start(std::string path, Playback playback)
{
    playback.onEnd = nullptr; // its captures must not cross to the other thread
    const int id = ++m_lastId;
    m_inbox->post([id, path = std::move(path), playback, askedAt = RealClock::now()](Output& output) {
        output.feeder().start(id, path, playback, askedAt, RealClock::now());
    });
    return id;
}

void Speakers::setVolume(int id, double volume)
{
    m_inbox->post([id, volume](Output& output) { output.feeder().blend().setVolume(id, volume); });
}

void Speakers::stop(int id)
{
    m_inbox->post([id](Output& output) { output.feeder().blend().stop(id); });
}

} // namespace platform
