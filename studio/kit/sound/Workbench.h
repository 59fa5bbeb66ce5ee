#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

namespace studio::sound {

/// A temporary folder in which an outside program does its work.
class Workbench {
public:
    Workbench();

    std::filesystem::path path(const std::string& name) const;
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

    /// Returns all that the program printed. Throws when it fails, or is missing, and then names its Debian packages.
    std::string run(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& packages) const;

private:
    QTemporaryDir m_folder;
};

} // namespace studio::sound
