#include "platform/audio/Speakers.h"

#include "platform/audio/Blend.h"
#include "platform/audio/FeedPace.h"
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
/// A feed waits for more than one piece of room, and so comes just after every second piece: 30 times a second, and
/// with a piece still in hand and another 16.5 ms to come, which leaves a busy machine 33 ms for a late wake.
constexpr qsizetype feedBytes = bytesOf(25ms);
/// About 23 ms of silence, which a device that is waking up swallows.
constexpr qsizetype wakingBytes = 4096;
/// How often the sound system's own news is read, such as that the device has gone.
constexpr auto newsInterval = 250ms;
/// The device stays open through pauses this long, so that the next tap is heard at once.
constexpr auto longestPause = 2s;
/// A sound that waited longer for the device skips ahead, to keep in step with the picture.
constexpr auto longestWait = 250ms;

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

    Blend& blend() { return m_blend; }

    /// Until the inbox closes. Then the device is stopped and gone, before anything of the app that it plays for, and
    /// before Qt itself.
    void run()
    {
        open(); // finding the device takes a while, and the first sound is never far off
        while (const auto orders = m_inbox.take(m_sink ? std::optional(m_pace.next()) : std::nullopt)) {
            for (const auto& order : *orders)
                order(*this);
            const auto now = RealClock::now();
            // Nothing of ours is a Qt event, so no order runs inside the sound system's calls.
            if (now - m_lastNews >= newsInterval) {
                m_lastNews = now;
                QCoreApplication::processEvents();
                // The device has gone, as when headphones are unplugged.
                if (m_sink && m_sink->state() == QAudio::StoppedState)
                    changeDevice();
            }
            if (m_sink && now >= m_pace.next())
                feed(now);
        }
        close();
    }

    void start(int id, const std::string& path, Playback playback, RealClock::time_point askedAt)
    {
        if (!m_sink && !open())
            return;
        if (const auto waited = RealClock::now() - askedAt; waited > longestWait)
            playback.start += waited;
        m_blend.start(id, path, playback);
    }

private:
    /// The first feed is due at once.
    bool open()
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
        m_size = m_sink->bufferSize();
        m_unwritten.fill(0, wakingBytes);
        m_lastSounded = RealClock::now();
        m_pace.restart(m_lastSounded);
        return true;
    }

    void close()
    {
        m_unwritten.clear();
        m_stream = nullptr;
        if (const std::unique_ptr<QAudioSink> sink = std::move(m_sink))
            sink->stop();
    }

    void feed(RealClock::time_point now)
    {
        if (!m_blend.isSilent())
            m_lastSounded = now;
        if (now - m_lastSounded > longestPause) {
            close();
            return;
        }
        const qsizetype free = m_sink->bytesFree();
        const qsizetype room = std::max<qsizetype>(free - m_unwritten.size(), 0);
        if (m_pace.wake(now, room / bytesPerSample, free >= m_size))
            fillBuffer(room);
    }

    void changeDevice()
    {
        close();
        if (m_blend.isSilent() || !open())
            m_blend.clear();
    }

    void fillBuffer(qsizetype room)
    {
        if (room >= bytesPerSample) {
            m_rendered.resize(std::size_t(room / bytesPerSample) * 2);
            m_blend.render(std::span(m_rendered));
            m_unwritten.append(QByteArrayView(reinterpret_cast<const char*>(m_rendered.data()),
                                              qsizetype(m_rendered.size() * sizeof(std::int16_t))));
        }
        if (!m_unwritten.isEmpty())
            m_unwritten.remove(0, std::max<qint64>(m_stream->write(m_unwritten), 0));
    }

    Inbox& m_inbox;
    Blend m_blend;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_stream = nullptr;
    std::vector<std::int16_t> m_rendered;
    QByteArray m_unwritten;
    FeedPace m_pace{feedBytes / bytesPerSample};
    /// What the device holds at most, and so how much room it has when it has nothing left to play.
    qsizetype m_size = 0;
    RealClock::time_point m_lastSounded;
    RealClock::time_point m_lastNews;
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
        output.start(id, path, playback, askedAt);
    });
    return id;
}

void Speakers::setVolume(int id, double volume)
{
    m_inbox->post([id, volume](Output& output) { output.blend().setVolume(id, volume); });
}

void Speakers::stop(int id)
{
    m_inbox->post([id](Output& output) { output.blend().stop(id); });
}

} // namespace platform
