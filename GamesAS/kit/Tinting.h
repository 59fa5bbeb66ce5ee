#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Gives all of the part this one colour, keeping its alpha. False when it had that colour already.
bool tintFlat(Node& part, Color color);

/// Darkens an option that is chosen or used up, or takes its tint away.
void setMarked(Node& option, bool marked);

struct TintTap {
    ClipPtr part;
    /// On the stage.
    Point position;
    /// Whether the part had another colour before.
    bool changed = false;
};

/// A tap on any of the parts tints it with the colour of that moment, and is then reported.
void tapToTint(Scope& scope, const std::vector<ClipPtr>& parts, std::function<Color()> color,
               std::function<void(const TintTap&)> onTap);

} // namespace pipkinvale
