/*
 * Builds the scene in which a wallet pays the truck's driver: money peeks out of the wallet, flies
 * across and ends in a bag. The moving parts are named clips, most of them parked on a frame, and
 * nothing here sends them on. The money comes in pairs by number: two notes in the wallet, two
 * flights and two sets in the bag. The wallet and bag positions place the props and also set the
 * ends of the flights, so both follow when a prop is moved.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/icecream/Games.h"
#include "studio/stories/icecream/Parlour.h"

namespace studio::stories::icecream {
namespace {

using namespace palette;

constexpr Point walletAt{-250, 420};
constexpr Point bagAt{300, 420};
constexpr Point driverAt{560, ground + 40};
constexpr int walkFrames = 40;
constexpr int paymentFrames = 24;

/// The driver, on frame 2, comes in from the right with the money bag's hand free, and waves.
Clip driverComes()
{
    Clip walking(walkFrames + 8);
    walking.add(cast::act(driver, Act::Walk, {.hat = cast::sailorHat()}))
        .flipped()
        .during(1, walkFrames)
        .move(1, walkFrames, moves::slide({760, 0}, {}, Ease::Linear));
    // The wave starts on frame 41, straight after the last walking frame, and fills the remaining
    // 8 of the 48.
    walking.add(cast::act(driver, Act::Wave, {.hat = cast::sailorHat()})).from(walkFrames + 1);

    Clip monster(2);
    monster.add(cast::act(driver, Act::Idle)).onFrame(1);
    monster.add("walking", walking.stopAt(walking.frames())).onFrame(2);
    monster.label(2, "walking");
    Clip customers(2);
    customers.add("no1", cast::act(sunny, Act::Idle)).onFrame(1);
    customers.add("no2", monster.stopAt(1)).onFrame(2);
    return customers.stopAt(1);
}

/// The note that peeks out of the wallet: it rises, tucks away on "stop", and waits wiggling on "top".
Clip peekingMoney()
{
    Clip clip(13);
    const Path mouth = box({-150, -400, 300, 260});
    Clip rising(11);
    // The rise ends at -40 - 120 = -160, the height and tilt at which the waiting note on frame 13
    // is placed, so the two line up. Frame 12 between them is empty.
    rising.add(banknote().rotated(-8)).key(1, {.y = 60}).key(11, {.y = -40}, Ease::BackOut);
    clip.add(rising.confineTo(mouth)).during(1, 11).at(0, -120);
    Clip waiting;
    waiting.add(waitingBeatOf(Clip::looping(banknote().rotated(-8), 24, moves::wobble(4)).confineTo(mouth)))
        .at(0, -160);
    waiting.add(widgets::sparkles(120)).at(0, -200);
    clip.add(waiting).onFrame(13);
    clip.label(12, "stop");
    clip.label(13, "top");
    return clip.stopAt(13);
}

Clip tappableWallet()
{
    Clip clip(2);
    clip.add(touchArea(box({-170, -320, 340, 330})));
    // The wallet is drawn in two parts that meet at y = -120, the top edge of its front. The notes
    // are added between them, so they lie before the back and behind the front.
    clip.add(icecream::wallet().clippedTo(box({-200, -300, 400, 180})));
    clip.add("money1", peekingMoney()).onFrame(1);
    clip.add("money2", peekingMoney()).onFrame(2);
    clip.add(icecream::wallet().clippedTo(box({-200, -120, 400, 140})));
    return clip.stopAt(1);
}

/// A note and two coins fly from the wallet over into the bag.
Clip payment(int number)
{
    Clip clip(paymentFrames);
    const Point from = walletAt + Point{0, -200};
    const Point to = bagAt + Point{0, -150};
    // The lift term is 0 at both ends and 1 * lift halfway, where 4 * 0.5 * 0.5 = 1. The ends are
    // at y 220 and 270, so a lift of 380 takes the note through 245 - 380 = -135.
    const auto arc = [from, to](double lift) {
        return [=](double t) {
            const Point at = lerp(from, to, t);
            return Pose{.x = at.x, .y = at.y - lift * 4 * t * (1 - t), .scale = 1 - 0.4 * t, .rotation = 360 * t};
        };
    };
    clip.add(banknote()).during(1, paymentFrames - 1).move(1, paymentFrames - 1, arc(380));
    // The coins leave on frames 3 and 6 and land with the note on 23. Frame 24, where the clip
    // stops, is empty, so nothing is left in the air.
    for (int i = 0; i < 2; ++i)
        clip.add(coin())
            .during(3 + i * 3, paymentFrames - 1)
            .move(3 + i * 3, paymentFrames - 1, arc(300 + number * 30));
    clip.add(widgets::starBurst(140, 10)).at(to).during(paymentFrames - 10, paymentFrames - 1);
    return clip.stopAt(paymentFrames);
}

Clip bag()
{
    Clip clip;
    clip.add(moneyBag());
    Clip first, second;
    first.add(banknote().scaled(0.7).rotated(-20)).at(-20, -190);
    first.add(coin()).at(30, -200);
    second.add(banknote().scaled(0.7).rotated(25)).at(30, -215);
    second.add(coin()).at(-40, -210);
    clip.add("mon1", first);
    clip.add("mon2", second);
    return clip;
}

} // namespace

Cartoon payingTheDriver()
{
    Cartoon game(street(1));
    game.add(truck(orange, 1)).at(-380, ground - 60).scaled(0.85);
    game.add(scenery::bench()).at(-700, ground + 20).deaf();
    game.play(Role(minty, {-560, ground + 60}).does(Act::Hungry));
    game.add("MoneyBag", bag()).at(bagAt).scaled(1.3);
    game.add("monster", driverComes()).at(driverAt);
    game.add("vollet", tappableWallet()).at(walletAt);
    // The flights are in scene coordinates, so this clip must stay at the scene's origin.
    Clip flights;
    flights.add("money1", payment(1));
    flights.add("money2", payment(2));
    game.add("volletFinal", flights).deaf();
    Clip arrow;
    arrow.add(waitingBeatOf(Clip::looping(widgets::arrow().rotated(90), 24, moves::bob(18)))).at(0, -420);
    arrow.add(widgets::tappingHand()).at(40, -80);
    game.add("tapArrow", arrow).deaf();
    return game.hear(2, effect(Effect::Footsteps, 2).quieter(6));
}

} // namespace studio::stories::icecream
