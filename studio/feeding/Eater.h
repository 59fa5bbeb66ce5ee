#pragma once

#include "studio/kit/cast/Cast.h"

namespace studio::feeding {

/// Something to eat, centred on the origin, and the colour of the crumbs that fly when it is eaten.
struct Food {
    Art art;
    Color juice;
};

/// A monster with every act that the feeding engine drives. `menu` holds what it eats, by eating frame.
/// It must have one or two eyes, since the engine shows no more.
Clip eater(cast::Member member, const std::vector<Food>& menu, const cast::Costume& costume = {});

} // namespace studio::feeding
