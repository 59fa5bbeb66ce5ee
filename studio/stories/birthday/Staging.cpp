/*
 * Small helpers that give the birthday scenes the same casting, table heights and clip names.
 */
#include "studio/stories/birthday/Staging.h"

#include "studio/kit/Kit.h"
#include "studio/stories/birthday/Cake.h"
#include "studio/stories/birthday/Present.h"

namespace studio::stories::birthday {

Role plum(Point feet, const cast::Costume& costume)
{
    return {cast::Plum, feet, costume};
}

Role mango(Point feet, const cast::Costume& costume, double scale)
{
    return {cast::Mango, feet, costume, scale};
}

cast::Costume partyHat(Color color)
{
    return {.hat = cast::partyHat(color)};
}

cast::Acting lookingLeft()
{
    return holding({.gaze = {-0.9, -0.2}, .turn = -0.5});
}

void popUp(Cartoon& scene, const Piece& thing, Point place, int frame)
{
    // Absent before `frame`, then grown to full size over the next 8 frames.
    scene.add(thing).at(place).from(frame).move(frame, frame + 8, moves::popIn());
    scene.hear(frame, effect(Effect::Pop, frame % 5).quieter(4));
}

Clip ownPresent(const std::string& holder)
{
    // Two nested names: `holder` outside and "overallView" inside, with the layers of present()
    // below them.
    return Clip::holding(holder, Clip::holding("overallView", present()));
}

Point cakeOn(Point tablePlace, double scale)
{
    // Pass the scale the cake is drawn at, since the depth of the dish shrinks with it; another
    // value leaves the cake above or below the table top.
    return tablePlace + Point{0, 10 - tableHeight - dishDepth * scale};
}

void standTable(Cartoon& scene, Color cloth, Point place)
{
    scene.add(widgets::groundShadow(520) + table(cloth)).at(place);
}

Art asWish(const Art& art)
{
    return art.centred().fitted(420, 320);
}

} // namespace studio::stories::birthday
