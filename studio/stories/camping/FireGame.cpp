/*
 * Sets up the game in which seven logs are dragged to the fire pit. The pit is a clip with one
 * frame for each stage of the pile, and the logs are named by number around it.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/camping/Camp.h"
#include "studio/stories/camping/Tasks.h"

namespace studio::stories::camping {
namespace {

using namespace palette;

Clip looseLog(double degrees)
{
    const Art log = firewood().rotated(degrees);
    return Clip::ofFrames({touchArea(box({-115, -68, 230, 136})) + widgets::groundShadow(210).at(0, 36) + log,
                           rimmed(log, 7).scaled(1.15)});
}

// Frame 1 is the empty pit with an arrow, frames 2 to 8 hold one to seven logs, and frame 9 is the
// burning fire. The seven must match the number of logs laid out in the game.
Clip growingPile()
{
    const Art reach = touchArea(box({-180, -170, 360, 230}));
    Clip empty;
    empty.add(reach + firePit(0));
    empty.add(waitingBeatOf(Clip::looping(widgets::arrow().rotated(90).scaled(0.7), 24, moves::bob(12)))).at(0, -120);
    std::vector<Piece> looks{empty};
    for (int logs = 1; logs <= 7; ++logs) {
        Clip landing(10);
        landing.add(reach + firePit(logs)).move(1, 10, moves::press());
        looks.push_back(landing.stopAt(10));
    }
    looks.push_back(campfire());
    return Clip::ofFrames(looks);
}

} // namespace

Cartoon fireGame()
{
    constexpr Point pit{0, 270};
    constexpr Point logs[] = {{-560, 210}, {-350, 300}, {-540, 410}, {0, 460}, {540, 410}, {350, 300}, {560, 210}};
    Cartoon game(closeUp(Hour::Dusk));
    cast::Costume lighting = camper(plum);
    lighting.rightHand = lantern().at(0, 130);
    game.play(Role(plum, {-330, 130}, lighting, 0.85).does(Act::PointRight));
    game.play(Role(mango, {330, 130}, camper(mango), 0.85).does(Act::Idle));
    game.add("targetFire", growingPile()).at(pit);
    for (int number = 1; Point place : logs) {
        // The formula varies the tilt without chance: logs 1 to 5 lie at 0, 12, -6, 6 and -12
        // degrees, then it repeats.
        game.add("o" + std::to_string(number), looseLog(number * 7 % 5 * 6 - 12)).at(place);
        ++number;
    }
    game.add("fire", flames()).at(-140, 20).scaled(0.2).deaf();
    game.add("dragHand", widgets::draggingHand(logs[0], pit - Point{0, 20}));
    return asTask(game, "Bring the logs!");
}

} // namespace studio::stories::camping
