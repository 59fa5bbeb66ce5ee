#pragma once

#include "studio/kit/art/Art.h"

namespace studio::feeding {

/// Something to eat.
struct Food {
    /// What its voice says. The picture carries this name on the plate and in the mouth, so that a test can tell.
    std::string name;
    Art art;
    /// The colour of the crumbs that fly when it is eaten.
    Color juice;
};

} // namespace studio::feeding
