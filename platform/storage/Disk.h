#pragma once

#include <optional>
#include <string>
#include <string_view>

// Files by their full path, for tools and hosts. The app goes through Files.

namespace platform {

std::optional<std::string> readFile(const std::string& path);

/// Makes the folders on the way. The file holds its old bytes or all the new ones, whatever happens meanwhile.
/// Throws std::runtime_error, naming the path and the reason.
void writeFile(const std::string& path, std::string_view bytes);

/// A new, empty folder that goes with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace platform
