// The loading overlay and the toast.

#include "studio/kit/Recipe.h"
#include "studio/kit/cast/Cast.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"
#include "studio/kit/widgets/Widgets.h"

namespace studio::shell {
namespace {

Clip loadingScreen()
{
    constexpr int dots = 5;
    Clip clip = screenClip(scenery::backdrop(palette::blue), 24);
    clip.add(fill(circle({0, -110}, 300), palette::white.withAlpha(0.6)));
    clip.add(cast::act(cast::Sunny, cast::Act::Walk)).at(0, 90);
    // The five dots stand at -220 to 220 about the middle. Their phases fall from 1 to 0.2 from
    // left to right, so the bobbing passes along the row. Without the cast to double, the division
    // would give 0 for each dot and they would move in step.
    for (int dot = 0; dot < dots; ++dot)
        clip.add(fill(circle({}, 38), palette::white) + fill(circle({}, 30), palette::nth(dot * 5)))
            .at((dot - 2) * 110, 310)
            .loop(moves::bob(22, 1, 1 - double(dot) / dots));
    return clip;
}

Clip toast()
{
    Clip clip;
    clip.add(widgets::slab(640, 110, palette::cream, 52) +
             widgets::button(widgets::Glyph::Tick).height(76).at(-258, -4));
    // The field runs from -206 to 284, to the right of the tick and within the slab, which ends at
    // 320. No text is set here.
    clip.add("txt", TextBox{.box = {-206, -48, 490, 86}, .size = 50});
    return clip;
}

const Recipe recipe{"overlays", [](Studio& studio) {
                        studio.clip("LoadingScreen", Clip::holding("loadingScreen", loadingScreen()));
                        Clip root;
                        root.add("toast", toast()).deaf();
                        studio.clip("LearntoDraw_v3_Purchase/Toast", root);
                    }};

} // namespace
} // namespace studio::shell
