/*
 * Makes effects from notes played by the orchestra, some with synthesised layers on top. A
 * function fills a list of notes, each with a start, a length, a key and often a velocity, has an
 * instrument play it, and then shapes the resulting wave. `magic` builds on `sparkle` and `cheer`
 * on `applause`, so a change to the inner sound is heard in both.
 */
#include "studio/kit/sound/foley/Effects.h"

#include <array>

namespace studio::sound {
namespace {

// General MIDI lists Applause as 127 counting from one, which is 126 counting from zero.
constexpr int ApplauseProgram = 126;

/// A note of the five-note scale, in which any notes sound well together.
int pentatonic(int root, int step)
{
    // Step 8 is one octave plus entry 3, so root 79 gives 79 + 12 + 7 = 98. A negative step would
    // make `at` throw.
    constexpr std::array Scale{0, 2, 4, 7, 9};
    return root + 12 * (step / 5) + Scale.at(step % 5);
}

Wave chime(Foley& foley, Orchestra& orchestra)
{
    std::vector<PlayedNote> notes;
    // The line falls while `between` shifts each note by up to two steps. The last turn can reach
    // 8 - 6 - 2 = 0, the lowest step `pentatonic` accepts, so more notes or a wider shift need a
    // higher start.
    for (int i = 0; i < 7; ++i)
        notes.push_back({i * 0.075, 0.5, pentatonic(79, 8 - i + static_cast<int>(foley.between(-2, 2))), 96 - 4 * i});
    return orchestra.play(Instrument::Glockenspiel, notes).decaying(0.7);
}

Wave ding(Foley&, Orchestra& orchestra)
{
    return orchestra.play(Instrument::Glockenspiel, {{0, 0.4, 84}}).decaying(0.5);
}

Wave sparkle(Foley& foley, Orchestra& orchestra)
{
    std::vector<PlayedNote> notes;
    for (int i = 0; i < 9; ++i)
        notes.push_back({i * 0.05, 0.15, pentatonic(84, static_cast<int>(i / 2 + foley.between(0, 5))), 92 - 3 * i});
    return orchestra.play(Instrument::Celesta, notes).decaying(0.6);
}

Wave magic(Foley& foley, Orchestra& orchestra)
{
    std::vector<PlayedNote> run;
    for (int i = 0; i < 13; ++i)
        run.push_back({i * 0.042, 0.4, pentatonic(60, i), 72 + 2 * i});
    return orchestra.play(Instrument::Harp, run).full().add(sparkle(foley, orchestra).full(), 0.45, 0.5).decaying(1.2);
}

Wave correct(Foley& foley, Orchestra& orchestra)
{
    const int leap = static_cast<int>(foley.choose({7, 5, 4, 12}));
    // Both instruments play this one list, so the leap is picked once and they stay in unison.
    const std::vector<PlayedNote> notes{{0, 0.1, 76}, {0.1, 0.25, 76 + leap, 108}};
    return orchestra.play(Instrument::Marimba, notes)
        .full()
        .add(orchestra.play(Instrument::Celesta, notes).full(), 0, 0.6)
        .decaying(0.5);
}

Wave wrong(Foley& foley, Orchestra& orchestra)
{
    const int fall = static_cast<int>(foley.choose({3, 4, 5}));
    return orchestra.play(Instrument::Marimba, {{0, 0.15, 62, 80}, {0.17, 0.3, 62 - fall, 72}}).decaying(0.5);
}

Wave applause(Foley& foley, Orchestra& orchestra)
{
    const Wave hands = foley.scattered(170, 2.2, [&] { return foley.puff(0.04, foley.between(900, 2400), 2); });
    return orchestra.play(ApplauseProgram, {{0, 1.8, 60}}).full().add(hands, 0, 0.8).shaped({1, 1, 0.8, 0.1, 0, 0});
}

Wave cheer(Foley& foley, Orchestra& orchestra)
{
    const Wave children = foley.scattered(9, 0.2, [&] {
        const Curve hertz = Curve{0.8, 1.05, 1.1, 1.05, 0.95, 0.8}.times(foley.between(330, 520));
        return foley.cry(
            {foley.between(0.9, 1.3), hertz, {400, 800, 780, 720, 600, 450}, {2900, 2300, 2300, 2450, 2700, 2900}});
    });
    return applause(foley, orchestra).full().times(0.7).add(children);
}

Wave drumRoll(Foley&, Orchestra& orchestra)
{
    std::vector<PlayedNote> notes;
    // Every second stroke is 6 softer while the whole roll swells: 48, 44, 52, 48 and so on up to
    // 88. The last stroke falls at 1.035 seconds, just ahead of the crash at 1.1.
    for (int i = 0; i < 24; ++i)
        notes.push_back({i * 0.045, 0.04, static_cast<int>(Drum::Snare), 48 + 2 * i - 6 * (i % 2)});
    notes.push_back({1.1, 0.5, static_cast<int>(Drum::Crash), 90});
    return orchestra.play(DrumKit, notes);
}

} // namespace

Played playedEffects()
{
    return {{Effect::Chime, chime},       {Effect::Ding, ding},       {Effect::Sparkle, sparkle},
            {Effect::Magic, magic},       {Effect::Correct, correct}, {Effect::Wrong, wrong},
            {Effect::Applause, applause}, {Effect::Cheer, cheer},     {Effect::DrumRoll, drumRoll}};
}

} // namespace studio::sound
