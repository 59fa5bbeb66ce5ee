/*
 * Makes the sounds of mouths and breath, mostly from `Foley::cry` for the voice and from hisses,
 * puffs and blips for air and lips. Each function sets its parts on a short timeline, with offsets
 * chosen so that one part runs into the next. The lists given to `cry` follow the order of the
 * fields of `Cry`: seconds, pitch, opening, brightness, level, then breath, roughness, flutter,
 * its depth and drive.
 */
#include "studio/kit/sound/foley/Effects.h"

namespace studio::sound {
namespace {

Wave chew(Foley& foley)
{
    return foley.series(3, 0.27, [&](int) {
        // A short voiced "nom" under the crackle, starting 0.03 s after the bite.
        const Wave nom =
            foley.cry({0.2, {190, 200, 160}, {300, 620, 520, 260}, {1300, 1050, 900, 850}, {0, 1, 0.8, 0.4, 0}});
        return foley.crackle(0.07, 10, 1900).times(0.8).add(nom, 0.03, 0.7);
    });
}

Wave crunch(Foley& foley)
{
    return foley.series(3, 0.25, [&](int bite) {
        // Each bite is duller than the last: 2600, 2100, then 1600 Hz. `full` restores the peak
        // after the decay, so the thud at 0.4 keeps its share.
        return foley.crackle(0.15, 45, 2600 - 500 * bite).decaying(0.08).full().add(blip(0.08, {200, 120}), 0, 0.4);
    });
}

Wave slurp(Foley& foley)
{
    // The air stops at 0.5 s, the moment the closing pop below begins.
    const Wave air = foley.hiss(0.5, Curve{600, 900, 1700, 2900}.wavering(13, 0.2), 6).trembling(27, 0.8);
    return air.shaped({0.2, 1, 1, 1, 0.2})
        .add(foley.bubbling(0.45, 14, 500, 1300), 0, 0.35)
        .add(blip(0.08, {500, 1400}), 0.5, 0.6);
}

Wave gulp(Foley& foley)
{
    // A falling blip of 0.12 s, then a rising one right behind it at 0.13.
    return blip(0.12, {380, 170}).add(foley.puff(0.03, 900), 0, 0.3).add(blip(0.16, {170, 300, 520}), 0.13);
}

Wave burp(Foley& foley)
{
    return foley.cry({0.5,
                      {105, 88, 92, 72},
                      {350, 620, 600, 420},
                      {900, 1200, 1150, 850},
                      {0, 1, 1, 0.9, 0.7, 0},
                      0.15,
                      0.7,
                      26,
                      0.6,
                      2});
}

Wave giggle(Foley& foley)
{
    return foley.series(6, 0.14, [&](int i) {
        // Each laugh is lower than the one before: the factor goes from 1.1 to 0.85, so the top
        // falls from 660 to 510 Hz. The hiss before it is the "h".
        const Curve hertz = Curve{540, 600, 500}.times(1.1 - 0.05 * i);
        return foley.hiss(0.04, 2600, 2)
            .shaped({0, 0.15})
            .add(foley.cry({0.09, hertz, 560, 2700, {0, 1, 0.6, 0}, 0.3}), 0.03);
    });
}

Wave snore(Foley& foley)
{
    // A rattling breath in, a pause, then a breath out from 1.05 s. The second cry has no opening,
    // so it is whistled, and a breath of 2 makes it mostly air.
    return foley.cry({0.9, {48, 62, 66}, {350, 480}, {900, 1150}, {0, 0.6, 1, 0}, 0.5, 0.4, 30, 0.8})
        .add(foley.cry({.seconds = 0.8, .hertz = {1300, 1100, 750}, .breath = 2}), 1.05, 0.3);
}

Wave kiss(Foley& foley)
{
    // The hiss swells and the lips part at 0.13 s, just before it ends.
    return foley.hiss(0.14, {1800, 3200}, 8)
        .shaped({0, 0.5})
        .add(blip(0.06, {1200, 2600}), 0.13)
        .add(foley.puff(0.02, 2500), 0.13, 0.7);
}

Wave sneeze(Foley& foley)
{
    // The rising intake ends at 0.4 s. After a gap the burst comes at 0.5, and the voice joins at
    // 0.58 while the burst still sounds.
    return foley.cry({0.4, {300, 380, 470}, 900, 1400, {0, 0.5, 0.7, 0}, 0.5})
        .times(0.6)
        .add(foley.puff(0.2, 3400, 1.5), 0.5)
        .add(foley.cry({0.28, {520, 420, 280}, 420, {1500, 950, 850}, {0, 1, 0.5, 0}, 0.4}), 0.58);
}

Wave blow(Foley& foley)
{
    return foley.hiss(0.7, {1100, 900, 600}, 1.2).shaped({0, 1, 0.8, 0.5, 0.2, 0});
}

Wave raspberry(Foley& foley)
{
    // Lips flapping at 31 Hz, some 18 times in 0.6 s, with a depth of 0.9 that nearly parts the
    // flaps.
    return foley.cry({0.6, {75, 95, 85, 62}, 420, {1300, 1600, 1200}, {0, 1, 1, 0.9, 0.8, 0}, 0.6, 0.4, 31, 0.9, 4});
}

Wave whistle(Foley& foley)
{
    // Variants 0, 1 and 2 give the three lengths, and variant 3 starts again at 0.45 s.
    const double seconds = foley.choose({0.45, 0.3, 0.6});
    // Naming the fields leaves the opening empty, which is what makes `cry` whistle.
    return foley.cry({.seconds = seconds,
                      .hertz = {1900, 2150, 2150, 2150, 2050},
                      .breath = 0.2,
                      .flutter = 34,
                      .flutterDepth = 0.5});
}

Wave partyHorn(Foley& foley)
{
    // A steady pitch and a strong drive make the reedy blare; the two zeros before the drive mean
    // no flutter.
    return foley.cry({0.65, {330, 440, 450, 450, 445, 390}, 1300, 2600, {0, 1, 1, 1, 1, 1, 0}, 0.2, 0.1, 0, 0, 4});
}

} // namespace

Synthesised mouthEffects()
{
    return {{Effect::Chew, chew},          {Effect::Crunch, crunch},       {Effect::Slurp, slurp},
            {Effect::Gulp, gulp},          {Effect::Burp, burp},           {Effect::Giggle, giggle},
            {Effect::Snore, snore},        {Effect::Kiss, kiss},           {Effect::Sneeze, sneeze},
            {Effect::Blow, blow},          {Effect::Raspberry, raspberry}, {Effect::Whistle, whistle},
            {Effect::PartyHorn, partyHorn}};
}

} // namespace studio::sound
