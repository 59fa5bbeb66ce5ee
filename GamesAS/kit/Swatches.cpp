/*
 * Reads colours from the names of clips and keeps one swatch of a group chosen. Only children
 * whose names read as colours count as swatches when a holder is searched. A pick by the user goes
 * through the test for a repeat, then changes the looks, then reports. Choosing from code changes
 * the looks but reports nothing.
 */
#include "GamesAS/kit/Swatches.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace pipkinvale {

std::optional<Color> colorOfName(std::string_view name)
{
    // Cuts only the zero, so that "0xFF8800" and "xFF8800" both go on as the seven characters
    // "xFF8800".
    if (name.starts_with("0x"))
        name.remove_prefix(1);
    if (name.size() != 7 || name.front() != 'x')
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = name.data() + name.size();
    // Parsing stops at the first character that is no hex digit, so "x12G456" ends early and is
    // refused.
    if (std::from_chars(name.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    return Color::rgb(value);
}

std::string nameOfColor(Color color)
{
    // Six padded capital digits: 0x00FF88 gives "x00FF88". Searching by name compares exactly, so
    // a swatch named with "0x" or small letters does not match this form.
    char name[16];
    std::snprintf(name, sizeof name, "x%06X", color.toRgb());
    return name;
}

std::vector<ClipPtr> swatchesOf(const ClipPtr& holder)
{
    std::vector<ClipPtr> swatches = holder->clips();
    std::erase_if(swatches, [](const ClipPtr& child) { return !colorOfName(child->name()); });
    return swatches;
}

SwatchGroup::SwatchGroup(Scope& scope, Setup setup) : m_setup(std::move(setup))
{
    if (!m_setup.look)
        m_setup.look = [](const ClipPtr& swatch, bool chosen) { swatch->gotoAndStop(chosen ? 2 : 1); };
    for (const ClipPtr& swatch : m_setup.swatches) {
        swatch->setAnswersForChildren(true);
        // The listener holds this object's address, so the group must stay in place while the
        // scope is open.
        scope.on(swatch, m_setup.pickedBy, [this, swatch] { selectColor(swatch); });
    }
    choose(nullptr);
}

void SwatchGroup::choose(const ClipPtr& swatch)
{
    m_chosen = swatch;
    // Every swatch gets its look afresh, so the one chosen before is reset without being tracked;
    // null leaves none chosen.
    for (const ClipPtr& each : m_setup.swatches)
        m_setup.look(each, each == m_chosen);
}

bool SwatchGroup::chooseNamed(std::string_view name)
{
    const auto found = std::ranges::find_if(swatches(), [name](const ClipPtr& each) { return each->name() == name; });
    if (found == swatches().end())
        return false;
    choose(*found);
    return true;
}

Color SwatchGroup::color() const
{
    // White also serves for a chosen swatch whose name does not read as a colour.
    return colorOfName(m_chosen ? m_chosen->name() : "").value_or(Color::rgb(0xFFFFFF));
}

void SwatchGroup::selectColor(const ClipPtr& swatch)
{
    if (swatch == m_chosen && !m_setup.picksAgain)
        return;
    choose(swatch);
    if (m_setup.onPick)
        m_setup.onPick(swatch);
}

} // namespace pipkinvale
