/*
 * Adds named caption fields to clips and picks a text colour that stays readable on a given
 * background.
 */
#include "studio/shell/Captions.h"

namespace studio::shell {

Placement& addCaption(Clip& clip, const std::string& name, const Rect& box, Color color)
{
    return clip.add(name, TextBox{.box = box, .color = color}).tinted(color);
}

Color legibleOn(Color background)
{
    // A brightness of exactly 0.765 still gets white.
    return brightness(background) > 0.765 ? palette::ink : palette::white;
}

} // namespace studio::shell
