#include "platform/audio/Speakers.h"

#include "platform/audio/Blend.h"
#include "platform/render/QtConvert.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace platform {

namespace {

using RealClock = std::chrono::steady_clock;

constexpr qsizetype bytesPerSample = 2 * sizeof(std::int16_t);
/// About 46 ms. With a buffer this small the sink stalls in pull mode, so it is fed.
constexpr qsizetype bufferBytes = 8192;
/// The buffer is topped up when a little under half of it has played, and the rest covers a late wake. Since each
/// feed fills it to the top, a new sound waits no longer than the buffer lasts, however far apart the feeds are.
/// The sink keeps a timer of this period on the same thread, and a coarse timer of ours wakes with it.
constexpr auto feedInterval = 20ms;
/// The device stays open through pauses this long, so that the next tap is heard at once.
constexpr auto longestPause = 2s;
/// A sound that waited longer for the device skips ahead, to keep in step with the picture.
constexpr auto longestWait = 250ms;

} // namespace

class Speakers::Output : public QObject {
public:
    Output()
    {
        m_feeder.setTimerType(Qt::CoarseTimer);
        connect(&m_feeder, &QTimer::timeout, this, &Output::feed);
    }

    Blend& blend() { return m_blend; }

    void start(int id, const std::string& path, Playback playback, RealClock::time_point askedAt)
    {
        if (!m_sink && !open())
            return;
        if (const auto waited = RealClock::now() - askedAt; waited > longestWait)
            playback.start += waited;
        m_blend.start(id, path, playback);
    }

    bool open()
    {
        if (m_isReleasing || m_hasShutDown)
            return false;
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
        m_unwritten.fill(0, bufferBytes / 2); // a device that is waking up swallows the first moment
        m_lastSounded = RealClock::now();
        m_feeder.start(feedInterval);
        return true;
    }

    /// For good: no later sound opens the device again.
    void shutDown()
    {
        m_hasShutDown = true;
        close();
    }

private:
    /// Stops the device and lets it go. The sound system runs the thread's events while it stops a device, so the
    /// feeding stops first, and until the device has gone no event reaches it and no sound opens another.
    void close()
    {
        m_feeder.stop();
        m_unwritten.clear();
        m_stream = nullptr;
        std::unique_ptr<QAudioSink> sink = std::move(m_sink);
        if (!sink)
            return;
        m_isReleasing = true;
        sink->stop();
        sink.reset();
        m_isReleasing = false;
    }

    void feed()
    {
        if (!m_blend.isSilent())
            m_lastSounded = RealClock::now();
        if (RealClock::now() - m_lastSounded > longestPause)
            close();
        else if (m_sink->state() == QAudio::StoppedState)
            changeDevice();
        else
            fillBuffer();
    }

    /// The device has gone, as when headphones are unplugged.
    void changeDevice()
    {
        close();
        if (m_blend.isSilent() || !open())
            m_blend.clear();
    }

    void fillBuffer()
    {
        if (const qsizetype room = m_sink->bytesFree() - m_unwritten.size(); room >= bytesPerSample) {
            const auto samples = m_blend.render(std::size_t(room / bytesPerSample));
            m_unwritten.append(QByteArrayView(reinterpret_cast<const char*>(samples.data()),
                                              qsizetype(samples.size() * sizeof(std::int16_t))));
        }
        if (!m_unwritten.isEmpty())
            m_unwritten.remove(0, std::max<qint64>(m_stream->write(m_unwritten), 0));
    }

    Blend m_blend;
    QTimer m_feeder{this};
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_stream = nullptr;
    QByteArray m_unwritten;
    RealClock::time_point m_lastSounded;
    bool m_isReleasing = false;
    bool m_hasShutDown = false;
};

Speakers::Speakers()
{
    ensureQtRunning();
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName("speakers");
    m_output = new Output;
    m_output->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_output, &QObject::deleteLater);
    m_thread->start();
    // Finding the device takes a while, and the first sound is never far off.
    QMetaObject::invokeMethod(m_output, [output = m_output] { output->open(); });
}

Speakers::~Speakers()
{
    // While the thread still turns, so that the device is stopped and gone before anything of the app that it plays
    // for, and before Qt itself.
    QMetaObject::invokeMethod(
        m_output, [output = m_output] { output->shutDown(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

int Speakers::start(std::string path, Playback playback)
{
    playback.onEnd = nullptr; // its captures must not cross to the other thread
    const int id = ++m_lastId;
    QMetaObject::invokeMethod(m_output, [output = m_output, id, path = std::move(path), playback,
                                         askedAt = RealClock::now()] { output->start(id, path, playback, askedAt); });
    return id;
}

void Speakers::setVolume(int id, double volume)
{
    QMetaObject::invokeMethod(m_output, [output = m_output, id, volume] { output->blend().setVolume(id, volume); });
}

void Speakers::stop(int id)
{
    QMetaObject::invokeMethod(m_output, [output = m_output, id] { output->blend().stop(id); });
}

} // namespace platform
