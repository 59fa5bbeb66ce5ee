#pragma once

#include "platform/audio/Mixer.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/core/Workers.h"
#include "platform/device/Device.h"
#include "platform/device/Dialogs.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"

namespace platform {

/// All that a host hands in.
struct RuntimeSetup {
    Size screen{1920, 1080};
    std::uint64_t seed = 1;
    Folders folders;
    DeviceProfile device;
    /// Without these, sounds and links are only noted.
    bool usesSpeakers = false;
    bool opensLinks = false;
};

/// The platform's parts, alive for one run of an app. Each is reached as `Part::current()`.
class Runtime : public Current<Runtime> {
public:
    explicit Runtime(const RuntimeSetup& setup);
    ~Runtime();

    Random& random() { return m_random; }

private:
    Random m_random;
    Loop m_loop;
    std::shared_ptr<Stage> m_stage;
    Input m_input;
    Files m_files;
    Stores m_stores;
    Mixer m_mixer;
    Workers m_workers;
    Http m_http;
    Device m_device;
    Dialogs m_dialogs;
    PhotoLibrary m_photoLibrary;
};

} // namespace platform
