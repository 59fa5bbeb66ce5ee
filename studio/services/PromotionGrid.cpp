#include "studio/kit/Recipe.h"
#include "studio/kit/cast/Cast.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"
#include "studio/kit/widgets/Widgets.h"
#include "studio/shell/Promotions.h"

namespace studio::services {
namespace {

using namespace palette;

/// The way on must be what a child reaches for: a big button, with a monster who waves beneath it.
Clip invitation()
{
    Clip clip{120};
    clip.add(touchArea(box({-130, -300, 260, 700})));
    clip.add(cast::act(cast::Plum, cast::Act::Wave)).scaled(0.62).at(0, 390);
    clip.add(widgets::button(widgets::Glyph::Play, red).height(206)).at(0, -40).loop(moves::pulse(0.05, 2));
    clip.add(widgets::sparkles(170)).at(0, -40).deaf();
    return clip;
}

Clip background()
{
    Clip clip = screenClip(scenery::meadow(1));
    // As far right as a 4:3 screen shows, which keeps it clear of the panel on every screen.
    clip.add("playClickableArea", invitation()).at(598, 0).solid();
    return clip;
}

/// Its origin is its top-left corner.
Clip panel()
{
    const Rect board{0, 0, 1020, 810};
    const Rect room{26, 26, board.width - 52, board.height - 66};
    Clip clip;
    clip.add(widgets::slab(board.width, board.height, purple, 64).at(board.centre()));
    clip.add("temp1", fill(box(room, 42), cream));
    clip.add(shell::advertTag().height(46).at(62, 34));
    return clip;
}

void cook(Studio& studio)
{
    Clip root;
    root.add("bg", background());
    root.add("PromoGridApp", panel());
    root.add("blankMclip", touchArea(box({0, 0, 50, 50})));
    studio.clip("InApp/GridMoreapps", root);
}

const Recipe recipe{"promotion grid", cook};

} // namespace
} // namespace studio::services
