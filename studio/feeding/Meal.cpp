#include "studio/feeding/Meal.h"

#include "studio/kit/art/Looks.h"
#include "studio/kit/art/Puzzle.h"
#include "studio/kit/scenery/Scenery.h"

namespace studio::feeding {
namespace {

// Places on the screen, counted across from its middle and down from its top.
constexpr Point plateSpot{-225, 950};
constexpr Point monsterSpot{370, 865};
/// Where the pieces wait, clear of the plate and of the Next button on a 4:3 screen too.
constexpr std::array<Point, 3> pieceSpots{{{-560, 1030}, {170, 1040}, {480, 950}}};

constexpr double foodSize = 340;
constexpr double monsterScale = 1.8;
constexpr std::size_t foodsPerMonster = 5;

void addItem(Clip& container, int number, const Food& food, Point origin)
{
    const Art art = food.art.fitted(foodSize, foodSize).centred();
    const Point onPlate = origin + plateSpot - Point{0, art.bounds().bottom()};
    const std::string item = std::to_string(number);
    container.add("incompletePiece" + item, silhouette(art, palette::white.withAlpha(0.8))).at(onPlate).deaf();

    const std::vector<PuzzlePiece> pieces =
        puzzlePieces(art, int(pieceSpots.size()), number % 2 ? Cut::Jigsaw : Cut::Wavy, number);
    const auto nameOf = [&](std::size_t piece) { return "o" + item + "_" + std::to_string(piece + 1); };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Point middle = pieces[i].centre;
        const Art outline =
            fill(pieces[i].outline, food.juice.withAlpha(0.3)) + stroke(pieces[i].outline, shade(food.juice, 0.3), 6);
        container.add(nameOf(i) + "Target", outline.at(-middle)).at(onPlate + middle).deaf();
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Rect extent = pieces[i].outline.bounds();
        const Art piece = touchArea(ellipse({}, std::max(70.0, extent.width / 2), std::max(70.0, extent.height / 2))) +
                          pieces[i].art.at(-extent.centre());
        container.add(nameOf(i), piece).at(origin + pieceSpots[i] - Point{0, extent.height / 2});
    }

    const Clip resting = Clip::looping(touchArea(ellipse({}, 130, 130)) + art, 36, moves::pulse(0.025));
    container.add("real" + item, Clip::ofFrames({resting, art.scaled(0.8).rotated(8)})).at(onPlate);
}

Clip items(const Meal& meal)
{
    // The game centres this clip on the band that it fills at the bottom of the screen.
    const double height = meal.containerHeight * 1080;
    const Point origin{0, height / 2 - 1080};
    Clip clip;
    clip.add(touchArea(box(Rect::around({}, 1440, height)))).deaf();
    clip.add(scenery::plate(520)).at(origin + plateSpot).deaf();
    for (std::size_t number = 0; number < meal.foods.size(); ++number)
        addItem(clip, int(number), meal.foods[number], origin);
    return clip;
}

Clip monsters(const Meal& meal)
{
    Clip clip;
    for (std::size_t number = 0; number < meal.monsters.size(); ++number) {
        const auto first = meal.foods.begin() + std::ptrdiff_t(number * foodsPerMonster);
        clip.add("Monster" + std::to_string(number), eater(meal.monsters[number], {first, first + foodsPerMonster}))
            .at(monsterSpot - Point{0, 540})
            .scaled(monsterScale);
    }
    return clip.pinBounds(Rect::around({}, 2560, 1080));
}

} // namespace

Clip feedingClip(const Meal& meal)
{
    Clip clip;
    clip.add("bg", meal.place);
    clip.add("Monsters", monsters(meal)).deaf();
    clip.add("table", meal.table.centred());
    clip.add(meal.container, items(meal));
    return clip;
}

Art feedingCover(cast::Member member, const Art& food)
{
    const cast::Stance eager{.leftArm = 120, .rightArm = 60, .mouth = cast::Mouth::Open, .gaze = {-0.7, 0.6}};
    return cast::portrait(member, eager).at(70, 0) + food.fitted(270, 270).standing().rotated(-8).at(-110, 30);
}

} // namespace studio::feeding
