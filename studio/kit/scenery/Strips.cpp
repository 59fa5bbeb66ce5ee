#include "studio/kit/scenery/Strips.h"

#include "studio/kit/scenery/Props.h"

namespace studio::scenery {

Art stripHills(Color color, double top, double swell, int variant, double width)
{
    // Hills of odd variants all begin and end on a crest of the same height.
    return hills(color, top, swell, 2 * variant + 1, width);
}

} // namespace studio::scenery
