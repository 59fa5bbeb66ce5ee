#pragma once

#include <string>

namespace pipkinvale::tour {

/// Lays the screenshots in a folder out in one picture beside it, FOLDER.png, in the order of their names.
void writeContactSheet(const std::string& folder);

} // namespace pipkinvale::tour
