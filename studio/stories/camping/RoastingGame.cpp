/*
 * Sets up the game in which four marshmallows on sticks are held over the fire. Each stick is a
 * clip whose frames run from raw to roasted, and the fire has a separate, named touch area in
 * front of it.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/camping/Camp.h"
#include "studio/stories/camping/Tasks.h"

namespace studio::stories::camping {
namespace {

using namespace palette;

Clip roastingStick(double tilt)
{
    constexpr int frames = 48;
    constexpr int shades = 12;
    Clip clip(frames);
    clip.add(touchArea(box({-90, -100, 180, 340})));
    // Twelve shades share the 48 frames, four each: the first shows on 1 to 4 at 0, the last on 45
    // to 48 at 1. The sparkles wait for the last frame.
    for (int step = 0; step < shades; ++step)
        clip.add(marshmallowOnStick(double(step) / (shades - 1)))
            .rotated(tilt)
            .during(1 + step * frames / shades, (step + 1) * frames / shades);
    clip.add("marsh", touchArea(circle({}, 60)));
    clip.add(widgets::sparkles(110)).onFrame(frames).deaf();
    return clip;
}

} // namespace

Cartoon roastingGame()
{
    Cartoon game(closeUp(Hour::Night));
    game.play(Role(plum, {-440, 100}, camper(plum), 0.8).does(Act::Hungry));
    game.play(Role(mango, {440, 100}, camper(mango), 0.8).does(Act::Sway));
    game.add(campfire()).at(0, 400).scaled(1.3);
    game.add("fireObj", touchArea(box({-130, -190, 260, 380}))).at(0, 170);
    // The tilt follows the stick's distance from the middle: about -6.7 degrees at -560 and 4.4 at
    // 370.
    for (int number = 1; double x : {-560, 370, -370, 560})
        game.add("ma" + std::to_string(number++), roastingStick(x * 0.012)).at(x, 220);
    for (double side : {-1, 1})
        game.add(widgets::groundShadow(360).at(0, 46) + firewood().scaled(1.7, 1.4))
            .at(side * 440, 462)
            .scaled(-side, 1)
            .deaf();
    game.add("tapHand", widgets::tappingHand());
    return asTask(game, "Hold the marshmallows over the fire!");
}

} // namespace studio::stories::camping
