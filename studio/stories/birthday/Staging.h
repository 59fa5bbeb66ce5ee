#pragma once

#include "studio/stories/Cartoon.h"
#include "studio/stories/birthday/Furniture.h"

/// Who and what stands where in the birthday's scenes.
namespace studio::stories::birthday {

inline constexpr Point left{-430, 460};
inline constexpr Point right{500, 460};
inline constexpr Point overLeft{-350, -20};
inline constexpr Point homeTable{30, 440};
inline constexpr Point onHomeTable{homeTable.x, homeTable.y - tableHeight + 14};
inline constexpr double presentScale = 0.62;
inline constexpr double cakeScale = 0.66;
/// From the feet of a monster to what it carries over its head.
inline constexpr Point overhead{0, -345};

Role plum(Point feet, const cast::Costume& costume = {});
Role mango(Point feet, const cast::Costume& costume = {}, double scale = 1);
cast::Costume partyHat(Color color);
cast::Acting lookingLeft();

/// Pops up on that frame, with a pop.
void popUp(Cartoon& scene, const Piece& thing, Point place, int frame);
/// The child's present, under the names by which the story finds it.
Clip ownPresent(const std::string& holder);
/// Where the cake stands on a table.
Point cakeOn(Point tablePlace, double scale = cakeScale);
void standTable(Cartoon& scene, Color cloth, Point place = homeTable);
/// Sized for a thought cloud.
Art asWish(const Art& art);

} // namespace studio::stories::birthday
