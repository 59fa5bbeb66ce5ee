#include "studio/kit/build/Ingredients.h"

#include "studio/kit/Files.h"

#include <QCryptographicHash>

#include <algorithm>

namespace studio {
namespace {

namespace fs = std::filesystem;

/// What the kit takes from the platform.
constexpr std::array platformFolders{"platform/clip", "platform/geometry", "platform/motion", "platform/render"};

std::string digestOf(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArrayView(bytes), QCryptographicHash::Sha1).toHex().toStdString();
}

std::string digestOfFile(const fs::path& file)
{
    return fs::is_regular_file(file) ? digestOf(readFile(file)) : "missing";
}

/// Sorted, and relative to the folder.
template <class Iterator>
std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code absent;
    for (const fs::directory_entry& entry : Iterator(folder, absent))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            names.push_back(entry.path().lexically_relative(folder).generic_string());
    std::ranges::sort(names);
    return names;
}

std::string parentOf(const std::string& file)
{
    return fs::path(file).parent_path().generic_string();
}

void noteIncludes(const std::string& source, std::set<std::string>& folders)
{
    constexpr std::string_view opening = "#include \"";
    for (std::size_t at = 0; (at = source.find(opening, at)) != std::string::npos;) {
        at += opening.size();
        const std::string header = source.substr(at, source.find('"', at) - at);
        if (!header.starts_with("platform/"))
            folders.insert(parentOf(header));
    }
}

} // namespace

Ingredients::Ingredients(fs::path project, const Cookbook& cookbook, fs::file_time_type compiled)
    : m_project(std::move(project)), m_cookbook(cookbook), m_compiled(compiled)
{
    m_kitDigest = digestOfKit();
}

std::string Ingredients::data(const std::string& name) const
{
    return readFile(m_project / "data" / name);
}

std::vector<std::string> Ingredients::dataNames() const
{
    return filesIn<fs::recursive_directory_iterator>(m_project / "data");
}

std::string Ingredients::fingerprint(const Cookbook::RecipeEntry& recipe, const Uses& uses)
{
    std::string all = m_kitDigest;
    for (const std::string& name : uses.dataFiles)
        all += name + digestOfFile(m_project / "data" / name);
    if (uses.dataNames)
        for (const std::string& name : dataNames())
            all += name + '\n';
    std::set<std::string> folders{recipe.folder};
    for (const Cookbook::CoverEntry& cover : m_cookbook.covers)
        if (uses.coverCategories.contains(cover.category))
            folders.insert(cover.folder);
    const std::scoped_lock lock(m_mutex);
    return digestOf(all + digestOfReach(folders));
}

const Ingredients::Folder& Ingredients::folder(const std::string& name)
{
    const auto [entry, isNew] = m_folders.try_emplace(name);
    if (isNew && !name.empty()) {
        std::string all;
        for (const std::string& file : filesIn<fs::directory_iterator>(m_project / name)) {
            const fs::path path = m_project / name / file;
            const std::string source = readFile(path);
            noteIncludes(source, entry->second.includesFrom);
            all += file + digestOf(source) + (fs::last_write_time(path) > m_compiled ? " not compiled" : "");
        }
        entry->second.digest = digestOf(all);
    }
    return entry->second;
}

std::string Ingredients::digestOfReach(std::set<std::string> folders)
{
    for (std::size_t known = 0; known != folders.size();) {
        known = folders.size();
        for (const std::string& name : std::set(folders))
            folders.merge(std::set(folder(name).includesFrom));
    }
    std::string all;
    for (const std::string& name : folders)
        all += name + folder(name).digest;
    return digestOf(all);
}

std::string Ingredients::digestOfKit()
{
    std::set<std::string> folders(platformFolders.begin(), platformFolders.end());
    for (const std::string& file : filesIn<fs::recursive_directory_iterator>(m_project / "studio/kit"))
        folders.insert(parentOf("studio/kit/" + file));
    return digestOfReach(folders) + digestOfFile(m_project / "package-lock.json") + digestOf(fontFile(Font::Main)) +
           digestOf(fontFile(Font::Thai));
}

} // namespace studio
