#pragma once

namespace platform {

/// Gives the system back the memory that has been freed, which the allocator would otherwise keep. It takes a few
/// milliseconds, so it is for a moment between screens.
void returnFreeMemory();

} // namespace platform
