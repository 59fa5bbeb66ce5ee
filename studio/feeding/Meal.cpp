#include "studio/feeding/Meal.h"

#include "studio/feeding/Serving.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"

#include <algorithm>

namespace studio::feeding {
namespace {

/// A table clip may measure more than this, but no more of it shows, so that the place and the monster have room.
constexpr double tableDepth = 1080 - tableEdge;
/// A monster stands just behind the table, with room above it for a hat and a leap.
constexpr Point feet{370, 790};
constexpr double monsterScale = 1.55;

Clip tableClip(const Table& table)
{
    const double height = table.height * 1080, depth = std::min(height, tableDepth);
    const Point corner{-table.width / 2, (table.origin == Table::Origin::Middle ? height / 2 : 0) - depth};
    std::vector<Piece> looks;
    for (const Art& top : table.tops)
        looks.push_back(
            (touchArea(box({0, depth - height, 1, height})) + top.clippedTo(box({0, 0, table.width, depth})))
                .at(corner));
    return Clip::ofFrames(looks);
}

/// The share of a square around it that a picture covers.
double bulkOf(const Art& art)
{
    constexpr int samples = 20;
    const Path outline = art.fitted(samples, samples).anchored(0, 0).outline();
    int covered = 0;
    for (int y = 0; y < samples; ++y)
        for (int x = 0; x < samples; ++x)
            covered += outline.contains({x + 0.5, y + 0.5});
    return double(covered) / (samples * samples);
}

/// Varied from item to item, and fewer for a slim food, whose pieces would be crumbs.
int pieceCountOf(const Food& food, int number, int most)
{
    constexpr std::array counts{3, 4, 5, 6, 4, 5, 4, 3, 6};
    constexpr double smallestShare = 0.105;
    const int count = std::min(counts[std::size_t(number) % counts.size()], most);
    return std::clamp(int(bulkOf(food.art) / smallestShare), 3, count);
}

Clip items(const Meal& meal)
{
    // The game fits this clip to the screen as it fits the monsters, so that only the room says where the items lie.
    const double height = meal.container.height * 1080;
    const Rect room{-720, meal.container.bottom * 1080 - height, 1440, height};
    const Point origin{0, wholeScreen.y}; // the room counts from the top edge
    Clip clip;
    clip.add(touchArea(box(wholeScreen))).deaf();
    clip.add(meal.dish).at(origin + dishSpot).deaf();
    int number = meal.firstItem;
    for (const Food& food : meal.foods) {
        const std::string item = std::to_string(number);
        serve(clip,
              {.food = food,
               .names = {"real" + item, "incompletePiece" + item, "o" + item + "_"},
               .pieceCount = pieceCountOf(food, number, meal.mostPieces),
               .variant = number,
               .room = room},
              origin);
        ++number;
    }
    return clip;
}

Clip monsters(const Meal& meal)
{
    Clip clip;
    for (std::size_t number = 0; number < meal.eaters.size(); ++number) {
        Menu menu;
        for (int item : meal.helpings[number])
            menu.push_back({item, meal.foods.at(std::size_t(item - meal.firstItem))});
        Clip monster;
        addEater(monster, meal.eaters[number], menu, {}, 1);
        clip.add("Monster" + std::to_string(number), monster).at(feet - Point{0, 540}).scaled(monsterScale);
    }
    if (!meal.table.beneath.isEmpty())
        clip.add(meal.table.beneath).at(-tables::width / 2, tableEdge - 540);
    return clip.pinBounds(wholeScreen);
}

} // namespace

std::array<std::vector<int>, 4> helpingsOf(int size, int itemCount)
{
    std::array<std::vector<int>, 4> helpings;
    for (int item = 0; item < itemCount; ++item)
        helpings[std::size_t(std::min(item / size, 3))].push_back(item);
    return helpings;
}

Clip feedingClip(const Meal& meal)
{
    Clip clip;
    clip.add("bg", meal.place);
    clip.add("Monsters", monsters(meal)).deaf();
    clip.add("table", tableClip(meal.table));
    clip.add(meal.container.name, items(meal));
    return clip;
}

Clip activity(const Food& food, int number, const Eater& eater, const Art& tableTop, const Art& dish)
{
    constexpr std::array inThreePieces{1, 10, 12, 14, 15, 17};
    constexpr Point origin{scenery::frame.width / 2, 0};
    Clip clip;
    addEater(clip, eater, {{number, food}}, origin + feet, monsterScale);
    clip.add(tableTop.at(-tables::width / 2, tableEdge) + dish.at(dishSpot)).at(origin).deaf();
    serve(clip,
          {.food = food,
           .names = {"fruit", "incompletePiece", "o"},
           .pieceCount = std::ranges::count(inThreePieces, number) ? 3 : 4,
           .variant = number},
          origin);
    return clip.pinBounds(scenery::frame);
}

} // namespace studio::feeding
