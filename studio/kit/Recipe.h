#pragma once

#include "studio/kit/art/Fonts.h"
#include "studio/kit/clip/Clip.h"
#include "studio/kit/sound/Sound.h"

#include <map>
#include <source_location>

namespace studio {

/// What a recipe hands its work to. Paths are relative to the root of the content pack.
class Studio {
public:
    virtual ~Studio() = default;

    /// A clip file, with the symbols and the fonts that it exports by name. The path has no extension.
    virtual void clip(const std::string& path, const Clip& root, const std::map<std::string, Clip>& exports = {},
                      const std::map<std::string, Font>& fonts = {}) = 0;
    /// An MP3 file. The path ends in ".mp3".
    virtual void sound(const std::string& path, const Sound& sound) = 0;
    /// Any other file.
    virtual void file(const std::string& path, const std::string& bytes) = 0;

    /// A file of the project's data folder. The recipe is cooked again when it changes.
    virtual std::string data(const std::string& name) = 0;
    /// The names of all the files in the data folder, at any depth, in alphabetical order.
    virtual std::vector<std::string> dataNames() = 0;
};

/// Defining one at namespace scope is all it takes to add content:
///
///     const Recipe recipe{"orchard", [](Studio& studio) { studio.clip("Orchard", orchard()); }};
struct Recipe {
    Recipe(std::string name, std::function<void(Studio&)> cook,
           std::source_location where = std::source_location::current());
};

/// The pictures on the content buttons of a category, defined beside the recipe of the game that they open.
/// `draw` gets the button's key; the category screen fits what it returns onto a cream card.
struct Cover {
    using Draw = std::function<Art(const std::string& button)>;

    /// For one button.
    Cover(std::string category, std::string button, std::function<Art()> draw,
          std::source_location where = std::source_location::current());
    /// For every button of the category that has no cover of its own.
    Cover(std::string category, Draw draw, std::source_location where = std::source_location::current());

    /// Throws when no cover was defined.
    static Art of(const std::string& category, const std::string& button);
};

} // namespace studio
