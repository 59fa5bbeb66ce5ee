/*
 * Walks once through a view of a clip file's bytes and turns them into checked values. Each read
 * goes through take(), which tests the bound and moves the offset, so none runs past the end.
 * Whatever breaks a rule goes to fail(), which throws with the offset and the places then open;
 * list() opens one for each item. The viewed bytes are not copied and must outlive the cursor.
 */
#pragma once

#include "platform/clip/ClipFormat.h"

#include <algorithm>
#include <bit>

namespace platform::encoding {

/// Reads the clip format's plain values, each checked, and knows where in the file it is.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : m_bytes(bytes) {}

    /// Names the place in error messages for as long as it lives.
    class Place {
    public:
        // Keeps the pointer `what`, not its text, so pass a literal. Places must end in the
        // reverse order of their start, as scopes do, because the end of one removes the last in
        // the list.
        Place(Cursor& cursor, const char* what, std::size_t index) : m_cursor(cursor)
        {
            cursor.m_places.emplace_back(what, index);
        }
        ~Place() { m_cursor.m_places.pop_back(); }

    private:
        Cursor& m_cursor;
    };

    [[noreturn]] void fail(const std::string& problem) const
    {
        std::string where = "byte " + std::to_string(m_offset);
        for (const auto& [what, index] : m_places)
            where += ", " + std::string(what) + " " + std::to_string(index);
        throw ClipFormatError(where + ": " + problem);
    }

    std::size_t remaining() const { return m_bytes.size() - m_offset; }

    std::string_view take(std::size_t size)
    {
        if (size > remaining())
            fail("the file ends too early");
        m_offset += size;
        return {m_bytes.data() + m_offset - size, size};
    }

    std::uint8_t byte() { return std::uint8_t(take(1)[0]); }

    std::uint8_t byteBelow(unsigned limit, const char* what)
    {
        const std::uint8_t value = byte();
        if (value >= limit)
            fail("unknown " + std::string(what) + " " + std::to_string(value));
        return value;
    }

    // At most five bytes of seven bits, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300. The
    // result stays below 2^35, so numberWithin() can hold it in 64 bits and compare before it
    // narrows to int.
    std::uint64_t number()
    {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t next = byte();
            value |= std::uint64_t(next & 0x7F) << shift;
            if (next < 0x80)
                return value;
        }
        fail("a number is negative or too large");
    }

    int numberWithin(int low, int high, const char* what)
    {
        const auto value = std::int64_t(number());
        if (value < low || value > high)
            fail(std::string(what) + " " + std::to_string(value) + " is not within " + std::to_string(low) + " to " +
                 std::to_string(high));
        return int(value);
    }

    /// The length of a list, which cannot be longer than the rest of the file has room for.
    std::size_t count(std::size_t smallestItem)
    {
        const std::uint64_t value = number();
        // Dividing avoids the overflow that value * smallestItem could have. With 20 bytes left
        // and items of at least 7, a count of 3 fails, before list() reserves memory for it.
        if (value > remaining() / smallestItem)
            fail("a list of " + std::to_string(value) + " does not fit the rest of the file");
        return std::size_t(value);
    }

    float real()
    {
        const auto* b = reinterpret_cast<const std::uint8_t*>(take(4).data());
        const auto value = std::bit_cast<float>(b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24);
        // Written as a negation so that NaN, for which the comparison is false, is refused too.
        if (!(std::abs(value) <= largestReal))
            fail("a real number is out of range");
        return value;
    }

    float length()
    {
        const float value = real();
        if (value < 0)
            fail("a length is negative");
        return value;
    }

    /// An easing may overshoot, so a value beyond the ends is no fault.
    float fraction() { return std::clamp(real(), 0.F, 1.F); }
    // Braces fix the order of the reads, x before y; the same holds for the colour below.
    Point point() { return {real(), real()}; }
    Color color() { return {byte(), byte(), byte(), byte()}; }
    std::string text() { return std::string(take(count(1))); }

    /// The items are read with `readItem`; none is shorter than `smallestItem` bytes.
    template <class Read>
    auto list(const char* what, std::size_t smallestItem, Read readItem)
    {
        std::vector<decltype(readItem())> items;
        const std::size_t size = count(smallestItem);
        items.reserve(size);
        while (items.size() < size) {
            const Place place(*this, what, items.size());
            items.push_back(readItem());
        }
        return items;
    }

private:
    static constexpr float largestReal = 1e7F;

    std::string_view m_bytes;
    std::size_t m_offset = 0;
    std::vector<std::pair<const char*, std::size_t>> m_places;
};

} // namespace platform::encoding
