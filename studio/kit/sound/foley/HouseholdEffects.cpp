/*
 * Makes the sounds of tools, doors, water and fire by layering the building blocks of `Foley`.
 * Each function returns one finished wave, and the table at the end links it to its effect.
 * Rubbing sounds share `strokes`, and repeated ones go through `series`, which varies their timing
 * and strength a little. Later arguments of `add` give the start in seconds and the gain.
 */
#include "studio/kit/sound/foley/Effects.h"

namespace studio::sound {
namespace {

/// Something rubbed to and fro.
Wave strokes(Foley& foley, int count, double period, double hertz, double sharpness)
{
    // Even strokes rise and odd ones fall, like a hand going to and fro: at 1300 Hz, from 1105 up
    // to 1625, then from 1430 down to 975. Each lasts a whole period, so they follow without a
    // real pause.
    return foley.series(count, period, [&](int stroke) {
        const Curve sweep = stroke % 2 ? Curve{1.1, 0.75} : Curve{0.85, 1.25};
        return foley.hiss(period, sweep.times(hertz), sharpness).shaped({0, 1, 0.8, 0});
    });
}

Wave camera(Foley& foley)
{
    // Two clicks 0.11 s apart, the second lower, with a faint whirr between them.
    return foley.puff(0.04, 3400, 1.5)
        .add(foley.knock(1500, 0.03), 0, 0.6)
        .add(foley.hiss(0.07, 2600, 3), 0.03, 0.15)
        .add(foley.puff(0.07, 2200, 1.5), 0.11)
        .add(foley.knock(900, 0.05), 0.11, 0.7);
}

Wave knocking(Foley& foley)
{
    return foley.series(3, 0.19, [&](int) { return foley.knock(250, 0.14); });
}

Wave hammer(Foley& foley)
{
    return foley.knock(430, 0.13).add(bell(2100, 0.025), 0, 0.5);
}

Wave rub(Foley& foley)
{
    return strokes(foley, 4, 0.17, 1300, 2.5);
}

Wave scribble(Foley& foley)
{
    // The crackle lasts as long as the strokes, 7 * 0.1 s. Change them together.
    return strokes(foley, 7, 0.1, 2900, 2).add(foley.crackle(0.7, 40, 3500), 0, 0.25);
}

Wave brush(Foley& foley)
{
    return strokes(foley, 2, 0.33, 2300, 0.8);
}

Wave saw(Foley& foley)
{
    // The trembling stands for the teeth: about 23 of them in a stroke of 0.27 s.
    return strokes(foley, 4, 0.27, 1700, 3).trembling(85, 0.8);
}

Wave spray(Foley& foley)
{
    return foley.hiss(0.6, {4200, 5200}, 1.5).shaped({0.4, 1, 1, 0.9, 0.8, 0});
}

Wave snip(Foley& foley)
{
    return foley.series(2, 0.22, [&](int) {
        // The hiss grows until it stops at 0.07 s, just when the knock of the closing blades
        // lands.
        return foley.hiss(0.07, {3000, 5500}, 4).shaped({0, 0.6}).add(foley.knock(2100, 0.04), 0.07);
    });
}

Wave squish(Foley& foley)
{
    return foley.hiss(0.28, {1800, 700, 450}, 4)
        .trembling(38, 0.7)
        .shaped({0.3, 1, 0.5, 0})
        .add(foley.bubbling(0.22, 8, 250, 800), 0, 0.6);
}

Wave footsteps(Foley& foley)
{
    return foley.series(4, 0.3, [&](int step) {
        return foley.knock(step % 2 ? 210 : 260, 0.1).add(foley.puff(0.09, 1400), 0.02, 0.3);
    });
}

Wave creak(Foley&)
{
    // Uses no chance, so every variant sounds the same; the parameter is there to fit the table.
    // The pitch stays below the cut at 600 Hz, so only its harmonics are heard.
    const Wave hinge = buzz(0.7, Curve{45, 110, 90, 190, 240}.wavering(5, 0.1)).above(600);
    return hinge.band({850, 1200}, 12).add(hinge.band({1900, 2400}, 12)).shaped({0.3, 1, 1, 1, 0});
}

Wave doorbell(Foley&)
{
    // The second note is four semitones lower and starts while the first, 1.2 s long, still rings.
    return bell(hertzOf(76), 0.3).add(bell(hertzOf(72), 0.4), 0.42);
}

Wave phone(Foley& foley)
{
    // Each ring is 12 strokes in about 0.5 s, alternating between two bells. The next ring comes
    // after 0.75 s, which leaves a short rest.
    return foley.series(
        2, 0.75, [&](int) { return foley.series(12, 0.042, [](int i) { return bell(i % 2 ? 1250 : 1480, 0.05); }); });
}

Wave tickTock(Foley& foley)
{
    return foley.series(4, 0.4, [&](int i) { return foley.knock(i % 2 ? 800 : 1100, 0.07); });
}

Wave pour(Foley& foley)
{
    return foley.bubbling(1.3, 70, 450, 1200).add(foley.hiss(1.35, {700, 1600}, 3), 0, 0.35).faded(0.05, 0.3);
}

Wave drip(Foley& foley)
{
    return blip(0.13, {750, 900, 1400, 2100}).add(foley.puff(0.008, 3000), 0, 0.3);
}

Wave bubbles(Foley& foley)
{
    return foley.bubbling(1, 18, 280, 900);
}

Wave fire(Foley& foley)
{
    // The rumble comes with a peak of 1, so it is halved to let the crackles stand out.
    return foley.rumble(2.5, 420).trembling(3.3, 0.3).times(0.5).add(foley.crackle(2.45, 42, 2400)).faded(0.05, 0.4);
}

Wave sizzle(Foley& foley)
{
    // About 213 clicks a second of 4 to 16 ms each, so they overlap into a steady sizzle.
    return foley.crackle(1.5, 320, 5000).add(foley.hiss(1.5, 5500), 0, 0.35).faded(0.03, 0.4);
}

} // namespace

Synthesised householdEffects()
{
    // An effect can only be played once it is listed in a table such as this one.
    return {{Effect::Camera, camera},     {Effect::Knock, knocking},      {Effect::Hammer, hammer},
            {Effect::Rub, rub},           {Effect::Scribble, scribble},   {Effect::Brush, brush},
            {Effect::Saw, saw},           {Effect::Spray, spray},         {Effect::Snip, snip},
            {Effect::Squish, squish},     {Effect::Footsteps, footsteps}, {Effect::Creak, creak},
            {Effect::Doorbell, doorbell}, {Effect::Phone, phone},         {Effect::TickTock, tickTock},
            {Effect::Pour, pour},         {Effect::Drip, drip},           {Effect::Bubbles, bubbles},
            {Effect::Fire, fire},         {Effect::Sizzle, sizzle}};
}

} // namespace studio::sound
