#pragma once

#include "platform/core/Current.h"

#include <cstdint>
#include <utility>

namespace platform {

/// A source of chance that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// From 0 up to, but not including, 1.
    double unit()
    {
        std::uint64_t z = m_state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return double((z ^ (z >> 31)) >> 11) / double(std::uint64_t{1} << 53);
    }
    double real(double low, double high) { return low + unit() * (high - low); }
    /// Both ends included.
    int range(int low, int high) { return low + int(unit() * (high - low + 1)); }
    bool chance(double probability) { return unit() < probability; }

    template <class List>
    auto pick(const List& list)
    {
        return list[std::size_t(range(0, int(std::size(list)) - 1))];
    }

    template <class List>
    void shuffle(List& list)
    {
        for (int i = int(std::size(list)) - 1; i > 0; --i)
            std::swap(list[std::size_t(i)], list[std::size_t(range(0, i))]);
    }

private:
    std::uint64_t m_state;
};

/// The running app's source of chance.
Random& dice();

} // namespace platform
