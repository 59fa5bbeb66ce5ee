/*
 * Small helpers that build clips with the screen's fixed bounds, wrap or float a piece, and colour
 * text.
 */
#include "studio/shell/Screen.h"

namespace studio::shell {

Clip screenClip(int frames)
{
    Clip clip(frames);
    clip.pinBounds(wholeScreen);
    return clip;
}

Clip screenClip(const Clip& place, int frames)
{
    Clip clip = screenClip(frames);
    // A place is drawn from its top-left corner, while the clip's origin is the middle of the
    // screen.
    clip.add(place).at(wholeScreen.topLeft());
    return clip;
}

Clip holding(const std::string& name, const Piece& child)
{
    Clip clip;
    clip.add(name, child);
    return clip;
}

Clip floating(const Art& art, int frames, int turn, double height)
{
    // Only the fraction of the turn counts as the phase: turn 3 gives 1.11 and so 0.11.
    return Clip::looping(art, frames, moves::bob(height, 1, std::fmod(turn * 0.37, 1)));
}

Placement& addCaption(Clip& clip, const std::string& name, const Rect& box, Color color)
{
    return clip.add(name, TextBox{.box = box, .color = color}).tinted(color);
}

Color legibleOn(Color background)
{
    // The weights add up to 1, so the result keeps the channels' range. Green counts most and blue
    // least.
    const double brightness = 0.3 * background.red + 0.59 * background.green + 0.11 * background.blue;
    return brightness > 195 ? palette::ink : palette::white;
}

} // namespace studio::shell
