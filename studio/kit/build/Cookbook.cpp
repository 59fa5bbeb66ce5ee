#include "studio/kit/build/Cookbook.h"

#include <stdexcept>
#include <utility>

namespace studio {
namespace {

CoverShelf*& shelfOfThisThread()
{
    thread_local CoverShelf* shelf = nullptr;
    return shelf;
}

/// The compiler may have been given the file's path from anywhere.
std::string folderOf(const std::source_location& where)
{
    const std::string file = std::string("/") + where.file_name();
    const std::string fromRoot = file.substr(file.rfind("/studio/") + 1);
    return fromRoot.substr(0, fromRoot.rfind('/'));
}

} // namespace

Cookbook& Cookbook::defined()
{
    static Cookbook cookbook;
    return cookbook;
}

Recipe::Recipe(std::string name, std::function<void(Studio&)> cook, std::source_location where)
{
    Cookbook::defined().recipes.push_back({std::move(name), folderOf(where), std::move(cook)});
}

Cover::Cover(std::string category, std::string button, std::function<Art()> draw, std::source_location where)
{
    Cookbook::defined().covers.push_back(
        {std::move(category), std::move(button), folderOf(where), [draw](const std::string&) { return draw(); }});
}

Cover::Cover(std::string category, Draw draw, std::source_location where)
{
    Cookbook::defined().covers.push_back({std::move(category), std::nullopt, folderOf(where), std::move(draw)});
}

Art Cover::of(const std::string& category, const std::string& button)
{
    const Cookbook::CoverEntry* cover = CoverShelf::find(category, button);
    if (!cover)
        throw std::runtime_error("no cover is defined for " + category + '/' + button);
    try {
        return cover->draw(button);
    } catch (const std::exception& error) {
        throw std::runtime_error("the cover of " + category + '/' + button + " in " + cover->folder + ": " +
                                 error.what());
    }
}

CoverShelf::CoverShelf(const Cookbook& cookbook) : m_cookbook(cookbook)
{
    shelfOfThisThread() = this;
}

CoverShelf::~CoverShelf()
{
    shelfOfThisThread() = nullptr;
}

const Cookbook::CoverEntry* CoverShelf::find(const std::string& category, const std::string& button)
{
    CoverShelf* shelf = shelfOfThisThread();
    if (!shelf)
        throw std::logic_error("only a recipe can ask for a cover");
    shelf->m_categoriesUsed.insert(category);
    const Cookbook::CoverEntry *own = nullptr, *general = nullptr;
    for (const Cookbook::CoverEntry& cover : shelf->m_cookbook.covers) {
        if (cover.category != category || cover.button.value_or(button) != button)
            continue;
        if (const auto* rival = std::exchange(cover.button ? own : general, &cover))
            throw std::runtime_error("the cover of " + category + '/' + button + " is defined twice, in " +
                                     rival->folder + " and in " + cover.folder);
    }
    return own ? own : general;
}

} // namespace studio
