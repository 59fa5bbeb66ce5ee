#pragma once

#include "studio/kit/Recipe.h"

#include <set>

namespace studio {

/// The recipes and covers that a pack is made of. A folder is that of the defining file, from the project's root.
struct Cookbook {
    struct RecipeEntry {
        std::string name;
        std::string folder;
        std::function<void(Studio&)> cook;
    };
    struct CoverEntry {
        std::string category;
        /// None: for the whole category.
        std::optional<std::string> button;
        std::string folder;
        Cover::Draw draw;
    };

    /// Those that the program's source files define.
    static Cookbook& defined();

    std::vector<RecipeEntry> recipes;
    std::vector<CoverEntry> covers;
};

/// While it lives, `Cover` answers this thread from a cookbook, and the categories asked for are noted.
class CoverShelf {
public:
    explicit CoverShelf(const Cookbook& cookbook);
    ~CoverShelf();
    CoverShelf(const CoverShelf&) = delete;
    CoverShelf& operator=(const CoverShelf&) = delete;

    const std::set<std::string>& categoriesUsed() const { return m_categoriesUsed; }

private:
    friend struct Cover;

    /// Null when there is none.
    static const Cookbook::CoverEntry* find(const std::string& category, const std::string& button);

    const Cookbook& m_cookbook;
    std::set<std::string> m_categoriesUsed;
};

} // namespace studio
