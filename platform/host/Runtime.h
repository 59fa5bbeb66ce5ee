#pragma once

#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"

namespace platform {

/// All that a host hands in.
struct RuntimeSetup {
    Size screen{1920, 1080};
    std::uint64_t seed = 1;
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
};

} // namespace platform
