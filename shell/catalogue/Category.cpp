/*
 * Splits a category key into prefix and kind, and ties the prefix to a row of a fixed style table.
 * The row is looked up once, at construction; the kind is worked out from the key on each call.
 * Layout, banner, frame rate and the like come from the row, while the transition depends on the
 * kind as well.
 */
#include "shell/catalogue/Category.h"

#include "platform/data/Strings.h"
#include "shell/shared/Global.h"

namespace pipkinvale {
namespace {

using enum HolderLayout::Fit;
using enum Thumbnail;

constexpr CategoryStyle::Layouts scrolling{};
constexpr CategoryStyle::Layouts compact{{Height, 0.6}, {Height, 0.6}};
constexpr CategoryStyle::Layouts broad{{Width, 0.9}, {Height, 0.62}};
constexpr CategoryStyle::Layouts broadAndTall{{Width, 0.9}, {Height, 0.68}};
// Narrow screens scroll the clip "mc2"; wide ones fit the default "mc" to 0.62 of the height.
constexpr CategoryStyle::Layouts scrollingWhenNarrow{{.holder = "mc2"}, {Height, 0.62}};
constexpr CategoryStyle::Layouts oneRow{{Width, 0.92}, {Height, 0.35}};

constexpr bool suffix = true;
constexpr bool noSuffix = false;
constexpr bool banner = true;
constexpr bool noBanner = false;

constexpr CategoryStyle plainStyle;
// Values are matched to the fields of CategoryStyle by position, so a field added or moved there
// shifts these rows. A row that stops early takes the defaults: "Puzzle" passes no suffix, shows a
// banner, has no thumbnail and runs at 24 frames a second.
constexpr CategoryStyle styles[] = {
    {"AdventureColoring", "Transition_AdventureColoring", broad, suffix},
    {"ColorByNumber", "Transition_ColorByNumber", scrolling, suffix, noBanner, KeepsAspect},
    {"ColoringMonster", "Transition_ColorTheMonster", scrolling, suffix, noBanner},
    {"ColoringPage", "Transition_ColoringPages", scrolling, suffix, noBanner, Stretched, 24, 800ms},
    {"ConnectTheDots", "Transition_ConnectTheDots", compact, suffix},
    {"Decoration", "Transition_AdventureColoring", broad},
    {"FindTheDifference", "Transition_FindTheDifference", scrolling, suffix},
    {"GV", "", scrollingWhenNarrow},
    {"HiddenObjects", "Transition_HiddenObejct", compact},
    {"LearnToDraw", "Transition_LTD", scrolling, noSuffix, noBanner, None, 60},
    {"Matching", "Transition_HiddenObejct", broadAndTall, suffix},
    {"Memory", "Transition_MemoryGames", scrollingWhenNarrow, noSuffix, banner, None, 60},
    {"MonsterDecoration", "Transition_MonsterDecoration", scrolling, suffix},
    {"MonsterRhymes", "", broad},
    {"Popping", "Transition_StoryGames", scrolling, suffix},
    {"Puzzle", "Transition_PuzzleGames", compact},
    {"SortbyCategory", "Transition_StoryGames", scrollingWhenNarrow},
    {"Sorting", "Transition_ColorByNumber", compact, suffix},
    {"SurpriseColoring", "Transition_SurpriseColoring", scrolling, suffix, noBanner, KeepsAspect},
    {"Tracing", "Transition_PuzzleGames", oneRow},
    {"TravelAndCollect", "Transition_TravelAndCollect", scrollingWhenNarrow, suffix},
};

const CategoryStyle* styleOf(const std::string& prefix)
{
    // The whole prefix must match, capitals included. Any other gets plainStyle, so the result is
    // never null.
    for (const CategoryStyle& style : styles)
        if (prefix == style.prefix)
            return &style;
    return &plainStyle;
}

} // namespace

// m_key is declared before m_style, so prefix() already finds it set. The style points into a
// static table, which lets categories be copied freely.
Category::Category(std::string key) : m_key(std::move(key)), m_style(styleOf(prefix())) {}

std::string Category::prefix() const
{
    return textBefore(m_key, "_");
}

std::string Category::kindName() const
{
    return suffixOf(m_key);
}

CategoryKind Category::kind() const
{
    if (kindName() == "games")
        return CategoryKind::Games;
    // Any kind other than "games" and "songs" counts as a story game, even a missing one.
    return kindName() == "songs" ? CategoryKind::Songs : CategoryKind::StoryGames;
}

const HolderLayout& Category::layoutOn(Size screen) const
{
    return Global::isWide(screen) ? m_style->layouts.wide : m_style->layouts.narrow;
}

std::string Category::transition() const
{
    // Only games use the table's transition. Songs and story games have one each for all prefixes,
    // so the empty entry of "GV" matters for "GV_games" alone.
    if (kind() == CategoryKind::Games)
        return m_style->transition;
    return kind() == CategoryKind::Songs ? "Transition_NR" : "Transition_StoryGames";
}

std::string suffixOf(const std::string& key)
{
    // "o_11_b" is first cut to "11_b", then to "11".
    return textBefore(textAfter(key, "_"), "_");
}

} // namespace pipkinvale
