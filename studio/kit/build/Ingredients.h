#pragma once

#include "studio/kit/build/Cookbook.h"

#include <filesystem>
#include <mutex>

namespace studio {

/// What a recipe turned out to use, beside its own sources and the kit.
struct Uses {
    std::set<std::string> dataFiles;
    bool dataNames = false;
    std::set<std::string> coverCategories;
};

/// The project's files, as far as they decide what a recipe makes. Safe to use from several threads.
class Ingredients {
public:
    /// A source that changed after `compiled` is not yet in the running program, and counts as different until it is.
    Ingredients(std::filesystem::path project, const Cookbook& cookbook, std::filesystem::file_time_type compiled);

    std::string data(const std::string& name) const;
    std::vector<std::string> dataNames() const;

    /// Changes with the kit, the sources in the recipe's folder, those in every studio folder that they include
    /// from, and all that it used.
    std::string fingerprint(const Cookbook::RecipeEntry& recipe, const Uses& uses);

private:
    struct Folder {
        std::string digest;
        std::set<std::string> includesFrom;
    };

    const Folder& folder(const std::string& name);
    /// With all that it includes from, directly or not.
    std::string digestOfReach(std::set<std::string> folders);
    std::string digestOfKit();

    std::filesystem::path m_project;
    const Cookbook& m_cookbook;
    std::filesystem::file_time_type m_compiled;
    std::mutex m_mutex;
    std::map<std::string, Folder> m_folders;
    std::string m_kitDigest;
};

} // namespace studio
