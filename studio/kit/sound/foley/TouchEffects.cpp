/*
 * Synthesises the short sounds that answer a touch, such as clicks, pops, slides and whooshes.
 * Most are one or two brief waves, with pitch curves that rise or fall to suggest the movement and
 * start times that let the parts overlap or follow closely. Many level shapes end at 0, so that
 * the sound does not break off with a click. The functions share no state of their own, and
 * `touchEffects` lists them by effect.
 */
#include "studio/kit/sound/foley/Effects.h"

namespace studio::sound {
namespace {

Wave click(Foley& foley)
{
    return foley.knock(1300, 0.06).add(foley.knock(1750, 0.05), 0.04, 0.5);
}

Wave tap(Foley& foley)
{
    return foley.knock(720, 0.14);
}

Wave pop(Foley& foley)
{
    return blip(0.1, {330, 800, 1050, 1150}).add(foley.puff(0.015, 2200), 0, 0.5);
}

Wave bubble(Foley&)
{
    return blip(0.07, {420, 700}).add(blip(0.13, {600, 1000, 1700}), 0.05);
}

Wave boing(Foley& foley)
{
    const double seconds = foley.choose({0.6, 0.45, 0.75, 0.55, 0.65});
    // The number of wobbles is scaled by the length, so the spring shakes at the same speed
    // however long it sounds: 0.6 seconds at 15 makes 9 wobbles. Their depth shrinks from 0.3 to
    // 0.06 as the spring settles.
    const Curve spring =
        Curve{130, 215, 245, 260, 270}.wavering(seconds * foley.choose({15, 19, 12}), {0.3, 0.15, 0.06});
    const Wave twang = buzz(seconds, spring);
    // The same twang is used twice: through a band that follows the spring at 3.2 times its pitch,
    // from 416 up to 864 hertz, and below 500 hertz for body. The decay is tied to the length too,
    // 0.24 for a sound of 0.6 seconds.
    return twang.band(spring.times(3.2), 3).add(twang.below(500), 0, 0.6).decaying(seconds / 2.5);
}

Wave jump(Foley&)
{
    return tone(0.24, {240, 330, 560, 900}, {1, 0.2, 0.25}).shaped({1, 1, 0.7, 0});
}

Wave whoosh(Foley& foley)
{
    return foley.hiss(0.55, {300, 800, 2000, 1100, 450}, 2).shaped({0, 0.4, 1, 0.4, 0});
}

Wave swish(Foley& foley)
{
    return foley.hiss(0.22, {1100, 3200, 2200}, 2).shaped({0, 1, 0.4, 0});
}

Wave pickUp(Foley&)
{
    return blip(0.09, {520, 620}).add(blip(0.16, {780, 900, 920}), 0.06);
}

Wave drop(Foley& foley)
{
    return blip(0.18, {640, 380, 260, 230}).add(foley.knock(300, 0.08), 0.04, 0.4);
}

Wave snap(Foley& foley)
{
    return foley.knock(950, 0.05).add(foley.knock(520, 0.14), 0.05).add(bell(1568, 0.06), 0.05, 0.25);
}

Wave thud(Foley& foley)
{
    // `driven` comes before the puff is added, so it acts on the blip alone. In `balloonBurst` it
    // comes last and acts on both layers.
    return blip(0.25, {230, 120, 90, 75}).driven(2).add(foley.puff(0.1, 420), 0, 0.6);
}

Wave slideUp(Foley& foley)
{
    return foley.cry({.seconds = foley.choose({0.5, 0.35, 0.7}), .hertz = {520, 640, 950, 1500, 1750}, .breath = 0.15});
}

Wave slideDown(Foley& foley)
{
    return foley.cry(
        {.seconds = foley.choose({0.6, 0.45, 0.9}), .hertz = {1700, 1450, 1000, 650, 450}, .breath = 0.15});
}

Wave spin(Foley& foley)
{
    return foley.hiss(0.9, Curve{700, 1500, 1700, 900}.wavering(8, 0.4), 5).trembling(9, 0.6).shaped({0, 1, 1, 0});
}

Wave squeak(Foley&)
{
    const auto squeeze = [](double seconds, const Curve& hertz) {
        return tone(seconds, hertz, {1, 0.5, 0.3}).shaped({0, 1, 1, 0});
    };
    // The second squeeze starts 0.03 seconds after the first ends, and at 1700 hertz, near the
    // 1800 where the first stopped, so the two sound like one rub there and back.
    return squeeze(0.14, {1100, 1700, 1800}).add(squeeze(0.17, {1700, 1500, 1050}), 0.17, 0.8);
}

Wave pageTurn(Foley& foley)
{
    return foley.hiss(0.28, {1500, 3000, 4200}).shaped({0, 0.5, 0.3, 1, 0}).add(foley.crackle(0.25, 9, 3000), 0, 0.4);
}

Wave rattle(Foley& foley)
{
    return foley.series(5, 0.12, [&](int) { return foley.crackle(0.06, 12, 3800); });
}

Wave inflate(Foley& foley)
{
    return foley.series(2, 0.5, [&](int breath) {
        // The second breath is 1.4 times as high as the first, 840 to 1540 hertz against 600 to
        // 1100, as if the balloon were getting tighter. The tone beneath follows at 0.4 of the
        // same curve.
        const Curve hertz = Curve{600, 1100}.times(1 + 0.4 * breath);
        return foley.hiss(0.42, hertz, 4)
            .add(tone(0.42, hertz.times(0.4), {1, 0.4}), 0, 0.12)
            .shaped({0, 1, 1, 0.8, 0});
    });
}

Wave balloonBurst(Foley& foley)
{
    return foley.puff(0.16, {2400, 900}, 0.5).add(blip(0.12, {420, 150}), 0, 0.8).driven(2);
}

Wave crack(Foley& foley)
{
    // The knock at 0.1 seconds cuts into the tail of the first crackle, and the softer crackle at
    // 0.16 begins before the knock has ended.
    return foley.crackle(0.12, 9, 2200).add(foley.knock(850, 0.07), 0.1).add(foley.crackle(0.15, 5, 3000), 0.16, 0.5);
}

Wave zip(Foley& foley)
{
    return buzz(0.45, {60, 130, 190, 210})
        .band({1600, 3400}, 2)
        .full()
        .add(foley.hiss(0.45, {2500, 4500}), 0, 0.15)
        .shaped({0.3, 1, 1, 1, 0});
}

Wave coin(Foley&)
{
    return bell(1319, 0.04).add(bell(1760, 0.16), 0.08);
}

Wave beep(Foley&)
{
    return tone(0.2, 880, {1, 0.1, 0.12}).shaped({1, 1, 0.8, 0});
}

} // namespace

Synthesised touchEffects()
{
    return {{Effect::Click, click},       {Effect::Tap, tap},
            {Effect::Pop, pop},           {Effect::Bubble, bubble},
            {Effect::Boing, boing},       {Effect::Jump, jump},
            {Effect::Whoosh, whoosh},     {Effect::Swish, swish},
            {Effect::PickUp, pickUp},     {Effect::Drop, drop},
            {Effect::Snap, snap},         {Effect::Thud, thud},
            {Effect::SlideUp, slideUp},   {Effect::SlideDown, slideDown},
            {Effect::Spin, spin},         {Effect::Squeak, squeak},
            {Effect::PageTurn, pageTurn}, {Effect::Rattle, rattle},
            {Effect::Inflate, inflate},   {Effect::BalloonBurst, balloonBurst},
            {Effect::Crack, crack},       {Effect::Zip, zip},
            {Effect::Coin, coin},         {Effect::Beep, beep}};
}

} // namespace studio::sound
