/*
 * Builds the clips of a coin-sorting game and puts them together, back to front, in one cartoon.
 * Five loose coins lie beside two jars on a counter, and a monster stands to their left. Whatever
 * the play may call for later is already in place: each jar holds five hidden coins, each loose
 * coin has a gold and a silver frame, and the monster has one labelled frame for each state. Names
 * tie the parts together, so a renamed clip or label must be renamed wherever it is looked up.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/carnival/Fair.h"
#include "studio/stories/carnival/Games.h"

namespace studio::stories::carnival {
namespace {

using namespace palette;

constexpr Point keeperPlace{-560, 420};
// The jars stand 360 apart and their touch areas are 340 wide, from -60 to 280 and from 300 to
// 640, so a drop can't count for both.
constexpr Point goldJar{110, 170};
constexpr Point silverJar{470, 170};

/// The monster who runs the stall: each state a labelled frame that holds its animation, `mon`.
Clip stallMonster()
{
    // The distances are in the monster's own scale: at 0.8, a start of -900 lies 720 left of
    // keeperPlace, at x -1280. Walking left flips the figure, so that it faces the way it goes.
    const auto walking = [](double fromX, double toX, int frames) {
        Clip clip(frames);
        Placement& walker = clip.add(cast::act(stallKeeper, Act::Walk));
        walker.move(1, frames, moves::slide({fromX, 0}, {toX, 0}, Ease::Linear));
        if (toX < fromX)
            walker.flipped();
        return clip;
    };
    Clip showing(30);
    showing.add(cast::act(stallKeeper, Act::PointRight));
    showing.add(waitingBeatOf(Clip::looping(goldCoin().scaled(0.6), 30, moves::bob(14)))).at(-150, -360);
    // A state's place in this list is its frame number, from "coming" on 1 to "going" on 5, so a
    // row put in the middle moves the later ones.
    const std::pair<std::string, Clip> states[] = {{"coming", walking(-900, 0, 36)},
                                                   {"Action", showing},
                                                   {"Idle", cast::act(stallKeeper, Act::Idle)},
                                                   {"Happy", cast::act(stallKeeper, Act::Cheer)},
                                                   {"going", walking(0, -900, 36)}};
    Clip clip(int(std::size(states)));
    for (int frame = 1; const auto& [name, act] : states) {
        clip.add("mon", act).onFrame(frame);
        clip.label(frame++, name);
    }
    return clip.stopAt(1);
}

Clip jar(const std::string& name, Color band, const Art& coin)
{
    const Path glass = box({-150, -300, 300, 300}, 60);
    Clip clip;
    clip.add(touchArea(box({-170, -330, 340, 340})));
    clip.add(widgets::groundShadow(320).at(0, 4));
    clip.add(fill(glass, tint(blue, 0.88).withAlpha(0.94)));
    // The coins lie in the order in which they fall, from the bottom up.
    for (int number = 1; number <= 5; ++number) {
        // Odd coins lie left and even ones right, each 48 above the last: (-50, -60), (50, -108),
        // (-50, -156), (50, -204). The fifth is moved to the middle, at (0, -252).
        const Point at{(number % 2 ? -50.0 : 50.0) + (number == 5 ? 50 : 0), -60.0 - 48 * (number - 1)};
        clip.add(name + std::to_string(number), coin.scaled(0.8).rotated(number * 23)).at(at).hidden();
    }
    clip.add(stroke(glass, white, 10));
    clip.add(fill(ellipse({-90, -190}, 16, 60), white.withAlpha(0.5)));
    clip.add(fill(box({-168, -340, 336, 60}, 22), band) + fill(box({-168, -300, 336, 14}, 6), shade(band, 0.2)));
    return clip;
}

} // namespace

Cartoon sortingCoins()
{
    Cartoon game(fairCloseUp(1));
    game.add(stall(orange)).at(290, 170).scaled(1.15, 0.85);
    // A low counter in front of the stall, standing on the grass on its soft shadow.
    game.add(fill(ellipse({290, 264}, 640, 24), ink.withAlpha(0.15)) +
             fill(box({-300, 200, 1180, 64}, 14), shade(wood, 0.3)) +
             fill(box({-320, 160, 1220, 60}, 20), shade(wood, 0.1)) + fill(box({-320, 160, 1220, 18}, 9), wood));
    game.add("gold", jar("gold", Color::rgb(0xFFC933), goldCoin())).at(goldJar);
    game.add("silver", jar("silver", Color::rgb(0xB7C0D0), silverCoin())).at(silverJar);
    game.add("monster1", stallMonster()).at(keeperPlace).scaled(0.8);

    Clip coins;
    constexpr Point places[] = {{-220, -160}, {-40, -210}, {140, -180}, {320, -220}, {500, -170}};
    for (int number = 1; Point place : places)
        coins
            .add("coin" + std::to_string(number++),
                 Clip::ofFrames({touchArea(circle({}, 80)) + goldCoin(), touchArea(circle({}, 80)) + silverCoin()}))
            .at(place);
    game.add("allcoins", coins);

    game.add("stars", widgets::sparkles(260)).hidden();
    game.add("mainTicket", waitingBeatOf(Clip::looping(ticket(), 24, moves::pulse(0.05)))).hidden();
    game.add("dragHand", widgets::stillHand()).hidden();
    return game.hear(6, voice("Gold coins in the gold jar, silver coins in the silver jar!"));
}

} // namespace studio::stories::carnival
