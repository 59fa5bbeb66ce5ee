#pragma once

#include "studio/kit/clip/Clip.h"

/// What the decoration games share.
namespace studio::decoration {

/// A green bin whose lid swings open over frames 1 to 13 and shut over 15 to 20, with its throw-in zone
/// "dustbinHit". Its foot is at the origin's left.
Clip dustbin();

} // namespace studio::decoration
