#pragma once

#include "studio/shell/Categories.h"

namespace studio::shell {

/// One of the maker's other apps.
struct Promotion {
    std::string tile;
    Color color;
    Emblem emblem;
};

Promotion babyGames();
Promotion nurseryRhymes();
Promotion coloringBook();

/// The small tag that tells a promotion from the app's own content.
Art advertTag();

} // namespace studio::shell
