/*
 * Describes three other apps, each by a tile name, a colour and an emblem made from two pictures,
 * and draws the tag that marks an advert.
 */
#include "studio/shell/Promotions.h"

#include "studio/kit/widgets/Widgets.h"

namespace studio::shell {

Promotion babyGames()
{
    return {"QuilletMoreApp", Color::rgb(0x74B3E8), {picture("teddy-bear"), picture("front-facing-baby-chick")}};
}

Promotion nurseryRhymes()
{
    return {"DuroririzMoreApp", Color::rgb(0x8C8FE0), {picture("cow-face"), picture("glowing-star")}};
}

Promotion coloringBook()
{
    return {"TavvylColoringMoreApp", Color::rgb(0xE68FC0), {picture("unicorn"), picture("artist-palette")}};
}

Art advertTag()
{
    return widgets::badge("Ad", palette::white);
}

} // namespace studio::shell
