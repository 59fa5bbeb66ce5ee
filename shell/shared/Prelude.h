#pragma once

// What nearly every screen and game needs of the platform.

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scope.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace pipkinvale {
using namespace platform;
} // namespace pipkinvale
