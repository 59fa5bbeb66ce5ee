#pragma once

#include <string>

namespace studio {

/// Throws when the file cannot be read.
std::string readFile(const std::string& path);

/// Writes all of it or nothing, and makes the folders on the way. Throws when it cannot.
void writeFile(const std::string& path, const std::string& bytes);

} // namespace studio
