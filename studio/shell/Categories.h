#pragma once

#include "studio/kit/Recipe.h"

namespace studio::shell {

/// How the shell sizes and places the buttons of a category; it goes by the prefix, as the table of looks does.
enum class Layout {
    Block,       ///< centred, 0.6 of the screen high
    Band,        ///< centred, nearly as wide as the screen
    BandOrStrip, ///< a band on wide screens, a strip on the others
    Line,        ///< centred, in one row
    Strip,       ///< as high as the screen, and scrolled
};

/// Two pictures that tell a child who cannot read what a wagon or a tile leads to.
struct Emblem {
    Art hero;
    Art sidekick;
};

struct CategoryLook {
    std::string prefix;
    Color color;
    Clip (*place)(int variant);
    Layout layout;
    Emblem emblem;
    /// The pictures on the title sign of a category for which the shell writes no title.
    std::vector<std::string> signPictures = {};
    bool showsSavedArtwork = false;
};

struct Category {
    std::string key;
    std::vector<std::string> buttons;
    CategoryLook look;
};

/// The categories of the catalogue that have buttons, in its order. Throws for one that has no look.
std::vector<Category> shownCategories(Studio& studio);

} // namespace studio::shell
