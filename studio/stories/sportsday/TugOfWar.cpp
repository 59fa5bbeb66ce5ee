#include "studio/kit/Kit.h"
#include "studio/stories/sportsday/Field.h"
#include "studio/stories/sportsday/Games.h"

namespace studio::stories::sportsday {
namespace {

using namespace palette;
using namespace scenery;

constexpr double feetY = 420;
constexpr double handsUp = 150;
constexpr int pullFrames = 16;
constexpr double pullWay = 60;
/// How far each team tumbles back when the rope breaks.
constexpr double tumbleWay = 90;
constexpr int snapFrames = 36;
constexpr int snaps = 8;

struct Puller {
    cast::Member member;
    double x;
};

constexpr Puller pullers[] = {{teammate, -440}, {runner, -220}, {shooter, 220}, {rival, 440}};

/// The four of them on the rope, leaning by `lean` degrees. The rope runs behind them at their shoulders, so that
/// it never crosses a face, and their arms reach forward over it.
Art onTheRope(double lean, cast::Mouth mouth = cast::Mouth::Grin)
{
    Art art = rope({-700, feetY - handsUp}, {700, feetY - handsUp});
    for (const Puller& puller : pullers) {
        const bool isLeft = puller.x < 0;
        const cast::Stance pulling{.leftArm = isLeft ? 40.0 : 78.0,
                                   .rightArm = isLeft ? 78.0 : 40.0,
                                   .armsInFront = true,
                                   .mouth = mouth,
                                   .lean = lean + (isLeft ? -8 : 8)};
        art += cast::portrait(puller.member, pulling, kit(puller.member)).scaled(0.8).at(puller.x, feetY);
    }
    return art;
}

Clip pulling(double side)
{
    Clip clip(pullFrames);
    clip.add(onTheRope(side * 12, cast::Mouth::Ah)).key(1, {}).key(pullFrames, {.x = side * pullWay}, Ease::BackOut);
    return clip;
}

Clip snapping()
{
    const double rope = feetY - handsUp;
    Clip clip(snapFrames);
    clip.add(onTheRope(0, cast::Mouth::Ah)).during(1, snaps - 1).loop(moves::drift(8, 4));
    for (double side : {-1.0, 1.0}) {
        Art team = stroke(polyline({{side * 40, rope}, {side * 700, rope}}), Color::rgb(0xC8955C), 22);
        for (const Puller& puller : pullers)
            if (puller.x * side > 0) {
                const cast::Stance tumbling{
                    .leftArm = 140, .rightArm = 120, .mouth = cast::Mouth::Oh, .eyes = cast::Eyes::Wide};
                team += cast::portrait(puller.member, tumbling, kit(puller.member)).scaled(0.8).at(puller.x, feetY);
            }
        clip.add(team)
            .during(snaps, 22)
            .key(snaps, {})
            .key(16, {.x = side * tumbleWay, .rotation = side * 14}, Ease::QuadOut)
            .key(22, {.x = side * tumbleWay, .rotation = side * 14});
        for (const Puller& puller : pullers)
            if (puller.x * side > 0)
                clip.add(cast::act(puller.member, Act::Cheer, kit(puller.member)))
                    .at(puller.x + side * tumbleWay, feetY)
                    .scaled(0.8)
                    .from(23);
    }
    clip.add(widgets::starBurst(220, 16)).at(0, rope).during(snaps, snaps + 15);
    clip.add(widgets::confettiBurst(380, 20)).at(0, rope - 100).during(snaps + 2, snaps + 21);
    clip.label(snaps, "ropeBreak");
    return clip;
}

Clip pullers4()
{
    Clip clip(4);
    clip.add(waitingBeatOf(Clip::looping(onTheRope(0), 24, moves::drift(6)))).onFrame(1);
    clip.add("towardsLeft", pulling(-1)).onFrame(2);
    clip.add("towardsRight", pulling(1)).onFrame(3);
    clip.add("ropeBreakAnim", snapping()).onFrame(4);
    return clip.stopAt(1);
}

Clip swipeArrow()
{
    Clip clip(30);
    clip.add(widgets::arrow(yellow).scaled(1.2).at(90, 0) + widgets::arrow(yellow).scaled(-1.2, 1.2).at(-90, 0))
        .loop(moves::pulse(0.08));
    clip.add(widgets::hand().scaled(0.8)).at(0, 60).move(1, 30, [](double t) {
        return Pose{.x = 160 * std::sin(2 * pi * t), .rotation = -10};
    });
    return clip;
}

} // namespace

void writeTugOfWar(Storybook& book)
{
    Cartoon game(sportsField());
    game.add("characters", pullers4());
    game.add("swipeArrow", swipeArrow()).at(0, -200).deaf();
    book.game("whole", game);
}

} // namespace studio::stories::sportsday
