/*
 * Builds the sounds of weather, water and vehicles by layering short generated waves. A function
 * starts from one wave, shapes it in a chain of calls and lays further waves over it with `add`,
 * which takes a start in seconds and a level. Order in a chain matters, because a step acts on
 * what has been joined so far and not on later layers. `outdoorEffects` pairs the functions with
 * their effects and is the only way to reach them.
 */
#include "studio/kit/sound/foley/Effects.h"

namespace studio::sound {
namespace {

Wave splash(Foley& foley)
{
    return blip(0.12, {180, 420})
        .times(0.6)
        .add(foley.puff(0.75, {1200, 3000, 2400}, 0.7), 0.02)
        .add(foley.bubbling(0.55, 16, 600, 1900), 0.12, 0.3);
}

Wave rain(Foley& foley)
{
    return foley.crackle(2.5, 380, 3200)
        .add(foley.hiss(2.5, 2800, 0.5), 0, 0.4)
        .add(foley.bubbling(2.4, 14, 1200, 2400), 0, 0.2)
        .faded(0.15, 0.5);
}

Wave wind(Foley& foley)
{
    return foley.hiss(2.2, {350, 620, 520, 880, 640, 380}, 9).shaped({0.1, 0.8, 0.6, 1, 0.5, 0});
}

Wave waves(Foley& foley)
{
    return foley.hiss(2.8, {400, 1100, 1900, 2400, 2600}, 0.5).shaped({0.1, 0.6, 1, 0.5, 0.25, 0.1, 0});
}

Wave thunder(Foley& foley)
{
    return foley.rumble(2.2, {900, 350, 250, 160}).trembling(7, 0.4).trembling(2.7, 0.4).faded(0.04, 0).decaying(0.9);
}

Wave firework(Foley& foley)
{
    // The climb lasts 0.5 seconds, so the burst at 0.52 follows it and the crackle at 0.65 starts
    // inside the burst. The level of 0.2 comes before both, so it softens the climb alone.
    return foley.cry({.seconds = 0.5, .hertz = {900, 1700, 2100}, .breath = 0.5})
        .times(0.2)
        .add(foley.puff(0.5, {700, 200}, 0.6), 0.52)
        .add(foley.crackle(0.8, 45, 4000).shaped({1, 0.7, 0}), 0.65, 0.5);
}

Wave engine(Foley& foley)
{
    // One curve steers the pitch, a second buzz at half of it and the filter at six times it, so
    // they move together: at the peak they are 115, 57.5 and 690 hertz.
    const Curve revs{42, 48, 85, 70, 105, 115, 80};
    return buzz(1.6, revs)
        .add(buzz(1.6, revs.times(0.5)), 0, 0.6)
        .band(revs.times(6), 1.2)
        .driven(3)
        .add(foley.rumble(1.6, 700), 0, 0.25)
        .faded(0.05, 0.4);
}

Wave horn(Foley& foley)
{
    return foley.series(2, 0.26, [](int i) {
        // The first honk is short. With starts 0.26 seconds apart it leaves a gap of 0.09 before
        // the long one.
        const double seconds = i == 0 ? 0.17 : 0.32;
        return buzz(seconds, 370).add(buzz(seconds, 466)).band(1300, 1.2).below(3500).driven(2).faded(0.01, 0.03);
    });
}

Wave bicycleBell(Foley& foley)
{
    return foley.series(2, 0.36, [&](int) {
        return foley.series(4, 0.04, [](int) { return bell(2250, 0.14).add(bell(2310, 0.14), 0, 0.6); });
    });
}

Wave siren(Foley& foley)
{
    return foley.series(4, 0.4, [](int i) {
        // A note lasts 0.42 seconds but the next begins after 0.4, so their fades overlap and
        // leave no gap.
        return tone(0.42, i % 2 ? 587 : 784, {1, 0.2, 0.3, 0.05, 0.1}).faded(0.02, 0.03);
    });
}

Wave trainWhistle(Foley& foley)
{
    const auto toot = [&](double seconds) {
        Wave chord;
        for (double hertz : {466, 587, 698, 784})
            chord.add(foley.cry(
                {.seconds = seconds, .hertz = Curve{0.93, 1, 1, 1, 1, 0.98}.times(hertz), .breath = 0.4, .drive = 2}));
        return chord.add(foley.hiss(seconds, 3000).shaped({0, 1, 1, 0}), 0, 0.25);
    };
    return toot(0.32).add(toot(0.85), 0.4);
}

Wave trainChug(Foley& foley)
{
    // The pitch alternates from puff to puff, and turns 0, 4 and 8 are the loud ones, which gives
    // the beat.
    return foley.series(12, 0.17,
                        [&](int i) { return foley.puff(0.22, i % 2 ? 1500 : 750, 1.2).times(i % 4 ? 0.6 : 1); });
}

Wave shipHorn(Foley&)
{
    return buzz(1.3, {106, 110, 110, 110, 109}).add(buzz(1.3, 165), 0, 0.6).below(750).driven(2).faded(0.08, 0.3);
}

Wave helicopter(Foley& foley)
{
    return foley.series(24, 0.08, [&](int) { return foley.puff(0.11, 380, 0.8); })
        .add(tone(1.9, {1150, 1250}), 0, 0.02)
        .faded(0.1, 0.5);
}

Wave airplane(Foley& foley)
{
    // The pitch sinks as the plane goes by. The second buzz is 3% higher, so the two beat against
    // each other, at 3.84 hertz to begin with and 2.88 at the end.
    const Curve passing{128, 128, 124, 104, 96};
    return buzz(2, passing)
        .add(buzz(2, passing.times(1.03)))
        .below({700, 1800, 600})
        .full()
        .add(foley.hiss(2, {900, 1600, 600}), 0, 0.5)
        .shaped({0.1, 0.6, 1, 0.5, 0});
}

Wave rocket(Foley& foley)
{
    return foley.rumble(2, {300, 700, 1400, 2200})
        .add(foley.hiss(2, {300, 900, 2600}, 6), 0, 0.5)
        .shaped({0.3, 1, 0.9, 0.5, 0});
}

} // namespace

Synthesised outdoorEffects()
{
    return {{Effect::Splash, splash},
            {Effect::Rain, rain},
            {Effect::Wind, wind},
            {Effect::Waves, waves},
            {Effect::Thunder, thunder},
            {Effect::Firework, firework},
            {Effect::Engine, engine},
            {Effect::Horn, horn},
            {Effect::BicycleBell, bicycleBell},
            {Effect::Siren, siren},
            {Effect::TrainWhistle, trainWhistle},
            {Effect::TrainChug, trainChug},
            {Effect::ShipHorn, shipHorn},
            {Effect::Helicopter, helicopter},
            {Effect::Airplane, airplane},
            {Effect::Rocket, rocket}};
}

} // namespace studio::sound
