/*
 * Folds values one after another into a 64-bit state that starts at 1, each stirred in before the
 * next, so that their order counts as well as their content.
 */
#pragma once

#include "platform/geometry/Geometry.h"
#include "platform/raster/Ink.h"

#include <bit>
#include <concepts>

namespace platform {

/// Boils values down to 64 bits, so well that different values never meet in practice.
class Fingerprint {
public:
    template <class... Values>
    Fingerprint with(const Values&... values) const
    {
        Fingerprint result = *this;
        (result.add(values), ...);
        return result;
    }

    std::uint64_t value() const { return m_value; }

private:
    void add(std::integral auto number)
    {
        m_value = (m_value ^ std::uint64_t(number)) * 0x9E3779B97F4A7C15;
        m_value = (m_value ^ m_value >> 32) * 0xD6E8FEB86659FD93;
        m_value ^= m_value >> 29;
    }
    // Adding 0.0 turns -0.0 into 0.0: the two compare equal but differ in their bits.
    void add(double number) { add(std::bit_cast<std::uint64_t>(number + 0.0)); }
    void add(const Matrix& m) { *this = with(m.a, m.b, m.c, m.d, m.tx, m.ty); }
    void add(const Ink& ink) { *this = with(ink.tint.color.toRgb(), double(ink.tint.amount), ink.isMask); }

    std::uint64_t m_value = 1;
};

} // namespace platform
