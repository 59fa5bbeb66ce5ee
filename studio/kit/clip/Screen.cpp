/*
 * Gives scenery a mid-screen origin: a place drawn from its top left corner moves by (-1280,
 * -540), so its middle lands on (0, 0).
 */
#include "studio/kit/clip/Screen.h"

namespace studio {

Clip screenClip(int frames)
{
    Clip clip(frames);
    clip.pinBounds(wholeScreen);
    return clip;
}

Clip screenClip(const Clip& place, int frames)
{
    Clip clip = screenClip(frames);
    clip.add(place).at(wholeScreen.topLeft());
    return clip;
}

Clip aboutMiddle(const Clip& place)
{
    Clip clip;
    clip.add(place).at(wholeScreen.topLeft());
    return clip;
}

} // namespace studio
