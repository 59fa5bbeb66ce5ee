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

/// Throws when the file cannot be read.
std::string readBytes(const std::filesystem::path& file);
/// Makes the file's folders too. Nobody ever sees half a file.
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

} // namespace studio::sound
