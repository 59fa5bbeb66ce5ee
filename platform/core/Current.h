#pragma once

#include <stdexcept>

namespace platform {

/// Makes the one living object of a class reachable as `T::current()`. Its owner decides when it lives,
/// so a test can start and end a whole app many times in one process.
template <class T>
class Current {
public:
    static T& current()
    {
        if (!s_current)
            throw std::logic_error(std::string("not running: ") + __PRETTY_FUNCTION__);
        return static_cast<T&>(*s_current);
    }
    static bool exists() { return s_current != nullptr; }

    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

protected:
    Current() { s_current = this; }
    ~Current()
    {
        if (s_current == this)
            s_current = nullptr;
    }

private:
    static inline Current* s_current = nullptr;
};

} // namespace platform
