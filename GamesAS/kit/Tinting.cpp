#include "GamesAS/kit/Tinting.h"

namespace pipkinvale {

bool tintFlat(Node& part, Color color)
{
    if (part.tint() == Tint{color, 1})
        return false;
    part.setTint(color);
    return true;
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
