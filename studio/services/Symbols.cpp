#include "studio/services/Symbols.h"

#include "studio/kit/cast/Cast.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"
#include "studio/shell/Captions.h"
#include "studio/shell/Promotions.h"

namespace studio::services {
namespace {

using namespace palette;

/// Beads run round a monster that sways to pass the time.
Clip spinner()
{
    constexpr int beads = int(rainbow.size());
    Art ring;
    for (int bead = 0; bead < beads; ++bead) {
        const Point place = polar({}, 270, 360.0 * bead / beads);
        const double radius = 20 + 3.0 * bead;
        ring += fill(circle(place, radius + 7), white) + fill(circle(place, radius), nth(bead));
    }
    Clip clip = screenClip(48);
    clip.add(fill(circle({}, 200), cream.withAlpha(0.9)));
    clip.add(cast::act(cast::Minty, cast::Act::Sway)).scaled(0.7).at(0, 135);
    clip.add(ring).loop(moves::spin());
    return clip;
}

/// Plain bands, since the strip is stretched to the width of the screen.
Clip stripBackground()
{
    return Clip::holding(fill(box({-960, -108, 1920, 216}), cream) + fill(box({-960, -108, 1920, 12}), purple));
}

/// A tab that stands on the strip; its origin is its top-left corner.
Clip stripLabel()
{
    const Rect tab{0, 0, 420, 81};
    Clip clip;
    clip.add(fill(intersect(box({-40, 0, tab.width + 40, 140}, 36), box(tab)), purple) +
             shell::advertTag().height(44).at(364, 42));
    shell::addCaption(clip, "newApps", {20, 6, 296, 72}, white);
    return clip;
}

} // namespace

std::map<std::string, Clip> librarySymbols()
{
    return {
        {"UMPBg", screenClip(scenery::meadow(2))},
        {"CircularLoading", spinner()},
        {"MoreAppsPanelBG", stripBackground()},
        {"Ads_GP", stripLabel()},
        {"BlankMc", Clip::holding(touchArea(box({0, 0, 100, 100})))},
    };
}

} // namespace studio::services
