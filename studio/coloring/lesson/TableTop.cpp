/*
 * Builds one looping clip of a wooden table: planks first, then faded craft things lying on them,
 * then a friend who bobs at the lower edge. The planks and things are still Art, added as a single
 * sum, and only the friend moves. Sums paint from left to right, so what is added later lies on
 * top.
 */
#include "studio/coloring/lesson/TableTop.h"

#include "studio/kit/Kit.h"

namespace studio::lesson {
namespace {

using namespace palette;

constexpr Rect table{-1040, -540, 2600, 1080};
constexpr Color pine = tint(wood, 0.45);

Art planks()
{
    constexpr int count = 5;
    constexpr double breadth = table.height / count;
    Art art;
    for (int plank = 0; plank < count; ++plank) {
        // Each plank is filled down to the table's bottom and the next one covers the rest, so no
        // gap can show between them. At 1080 / 5 = 216 units a plank, the second starts at y -324.
        const double top = table.y + plank * breadth;
        art += fill(box({table.x, top, table.width, table.bottom() - top}), plank % 2 ? tint(pine, 0.15) : pine) +
               fill(box({table.x, top, table.width, 5}), shade(pine, 0.07));
        // The start shifts by 0, 173, 46, 219 and 92 units from plank to plank, so the grain of
        // neighbours does not line up.
        for (double x = table.x + 20 + plank * 173 % 300; x + 220 < table.right(); x += 430)
            art += fill(box({x, top + 40 + std::fmod(std::abs(x) * 0.37, 130), 200, 7}, 3.5), shade(pine, 0.04));
    }
    return art;
}

/// Paler than the crayons that can be taken, and with a shadow.
Art lying(const Art& thing, double x, double y, double degrees)
{
    // Turned before the shadow is offset, so that the shadow falls the same way, 4 right and 9
    // down, at any angle.
    const Art turned = thing.rotated(degrees);
    return turned.tinted(shade(pine, 0.12), 1).at(x + 4, y + 9) + turned.tinted(cream, 0.22).at(x, y);
}

Art paintBox()
{
    Art art = fill(box({-85, -170, 170, 340}, 30), white);
    for (int pan = 0; pan < 8; ++pan)
        art += fill(circle({pan % 2 ? 38.0 : -38.0, -117 + 78.0 * (pan / 2)}, 30), nth(pan));
    return art;
}

Art doodle(const Art& subject, Color paper)
{
    return fill(box({-95, -95, 190, 190}, 10), tint(paper, 0.65)) + subject.fitted(140, 140).centred();
}

Art odds()
{
    Art art = lying(paintBox(), -690, -130, -9) + lying(widgets::paintbrush(purple).scaled(0.85), -600, 170, 112) +
              lying(doodle(picture("rainbow"), blue), -900, 300, 10) + lying(picture("scissors", 190), -920, -330, 25) +
              lying(doodle(picture("sun-with-face"), pink), 720, -190, 9) +
              lying(widgets::pencil(teal).scaled(0.8), 600, 60, -12) +
              lying(picture("artist-palette", 260), 1120, -150, -12) +
              lying(doodle(picture("butterfly"), yellow), 1130, 270, -8);
    for (int index = 0;
         Point spot : {Point{-575, -400}, {-560, 465}, {-880, 20}, {590, -370}, {575, 250}, {900, -400}, {965, 70}}) {
        art += lying(fill(star({}, 32, 16, 5, 4), nth(3 * index + 2)), spot.x, spot.y, 25 * index);
        ++index;
    }
    return art;
}

} // namespace

Clip tableTop()
{
    const Art friendly =
        cast::portrait(cast::Plum, {.gaze = {-0.9, -0.3}, .turn = -0.4, .lean = -6}, {.shadow = false});
    Clip clip(240);
    clip.add(planks() + odds());
    // It looks over the edge of the table at the drawing, rising and sinking a little and slowly: it is painted again
    // only when it has moved a whole pixel, a few times a second.
    clip.add(friendly.scaled(0.85)).at(810, 620).loop(moves::rounded(moves::bob(6)));
    // Fixes the bounds to the table, since the friend is placed at y 620, below the table's bottom
    // at 540.
    clip.pinBounds(table);
    return clip.onBeat(lessonBeat.frames);
}

} // namespace studio::lesson
