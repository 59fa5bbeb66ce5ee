#pragma once

#include "studio/kit/cast/Cast.h"

/// The rig in pieces, for a recipe that draws a trunk of its own between them.
namespace studio::cast {

enum class Part { Shadow, Arms, Feet, Mouth };

/// Lays a part's acting on the whole of the clip's timeline, with the soles at `ground`. It catches no touches.
/// `restyle` may redraw each of its drawings.
void addPart(Clip& clip, Member member, Part part, const Acting& acting, Point ground,
             const std::function<Art(const Art&)>& restyle = {});

/// How the trunk, and all that is fixed to it, moves in a stance.
Pose trunkPose(const Stance& stance);

} // namespace studio::cast
