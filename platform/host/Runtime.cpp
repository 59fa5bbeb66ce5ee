#include "platform/host/Runtime.h"

namespace platform {

Runtime::Runtime(const RuntimeSetup& setup)
    : m_random(setup.seed), m_stage(std::make_shared<Stage>(setup.screen)), m_files(setup.folders),
      m_mixer(setup.usesSpeakers), m_device(setup.device, setup.opensLinks)
{
}

Runtime::~Runtime()
{
    // Retired objects may still use any part of the platform as they go.
    m_loop.dropRetired();
}

Random& dice()
{
    return Runtime::current().random();
}

} // namespace platform
