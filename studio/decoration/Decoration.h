#pragma once

#include "studio/kit/clip/Clip.h"

/// What the decoration games share.
namespace studio::decoration {

/// A green bin whose lid swings open over frames 1 to 13 and shut over 15 to 20, with its throw-in zone
/// "dustbinHit". Its foot is at the origin's left.
Clip dustbin();

/// What a stack leaves when its last copy has gone: a pale ghost of the item, about the origin.
Art emptySign(const Art& item);

/// The camera, with its pressed look on frame 2. Its origin is at these fractions of its width and height.
Clip cameraButton(double anchorX = 0.5, double anchorY = 0.5);

} // namespace studio::decoration
