/*
 * Tints parts at full strength and tells the caller whether that changed anything, so that a
 * repeated tap can be told from a new colour.
 */
#include "GamesAS/kit/Tinting.h"

namespace pipkinvale {

bool tintFlat(Node& part, Color color)
{
    // The same colour at another strength counts as a change.
    if (part.tint() == Tint{color, 1})
        return false;
    part.setTint(color);
    return true;
}

void setMarked(Node& option, bool marked)
{
    option.setTint(Color::rgb(0x000000), marked ? 0.5 : 0);
}

void tapToTint(Scope& scope, const std::vector<ClipPtr>& parts, std::function<Color()> color,
               std::function<void(const TintTap&)> onTap)
{
    for (const ClipPtr& part : parts)
        scope.onTap(part, [part, color, onTap](const TouchEvent& touch) {
            onTap({part, touch.position, tintFlat(*part, color())});
        });
}

} // namespace pipkinvale
