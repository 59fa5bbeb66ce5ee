#pragma once

#include <string>

namespace studio {

enum class Font {
    /// Andika Bold: Latin, Greek and Cyrillic letters.
    Main,
    /// Loma Bold.
    Thai,
};

/// The bytes of the font's file.
std::string fontFile(Font font);

} // namespace studio
