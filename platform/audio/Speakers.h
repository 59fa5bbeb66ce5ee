#pragma once

#include "platform/audio/Playback.h"

#include <memory>
#include <string>

class QThread;

namespace platform {

/// The sound device. All opening, decoding and mixing happens on a thread of its own, which wakes only to feed the
/// device and sleeps while nothing plays. Without a device, sounds go on unheard by the clock, and the device is
/// looked for again twice a second.
class Speakers {
public:
    Speakers();
    ~Speakers();

    /// Returns the sound's id. The playback's end callback plays no part here.
    int start(std::string path, Playback playback);
    void setVolume(int id, double volume);
    void stop(int id);

private:
    class Output;
    class Inbox;

    std::unique_ptr<Inbox> m_inbox;
    std::unique_ptr<QThread> m_thread;
    int m_lastId = 0;
};

} // namespace platform
