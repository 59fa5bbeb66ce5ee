#pragma once

#include "platform/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace platform {

/// What the renderer keeps for each item of one frame's draw list, found by the item's address. It is emptied for
/// each frame and keeps its memory, and it finds an item in a probe or two of memory that the frame has just touched,
/// where a map of nodes costs a division and a miss of the cache for every item.
template <class Value>
class ItemTable {
public:
    void clear()
    {
        std::ranges::fill(m_slots, Slot{});
        m_count = 0;
    }

    /// Null for an item that has no entry.
    const Value* find(const DrawItem* item) const
    {
        if (m_slots.empty())
            return nullptr;
        for (std::size_t slot = placeOf(item);; slot = (slot + 1) & mask()) {
            if (m_slots[slot].item == item)
                return &m_slots[slot].value;
            if (!m_slots[slot].item)
                return nullptr;
        }
    }

    /// The item's entry, and whether it has just been made, holding `Value{}`. Good until the next `emplace`.
    std::pair<Value*, bool> emplace(const DrawItem* item)
    {
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        std::size_t slot = placeOf(item);
        for (; m_slots[slot].item; slot = (slot + 1) & mask())
            if (m_slots[slot].item == item)
                return {&m_slots[slot].value, false};
        m_slots[slot].item = item;
        ++m_count;
        return {&m_slots[slot].value, true};
    }

private:
    struct Slot {
        const DrawItem* item = nullptr;
        Value value{};
    };

    std::size_t mask() const { return m_slots.size() - 1; }

    std::size_t placeOf(const DrawItem* item) const
    {
        // Items lie side by side in arrays; the product carries the bits in which their addresses differ to the top.
        return std::size_t((std::uint64_t(std::uintptr_t(item)) * 0x9E3779B97F4A7C15) >> m_shift);
    }

    void grow()
    {
        constexpr std::size_t fewest = 256;
        std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(std::max(fewest, 2 * m_slots.size())));
        m_shift = 64 - std::countr_zero(m_slots.size());
        m_count = 0;
        for (const Slot& slot : old)
            if (slot.item)
                *emplace(slot.item).first = slot.value;
    }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
    int m_shift = 64;
};

} // namespace platform
