// What all the stories share: their two victory clips, which let the story show through, and their music.

#include "studio/kit/clip/Screen.h"
#include "studio/kit/widgets/Widgets.h"
#include "studio/stories/Storybook.h"

namespace studio::stories {
namespace {

/// A star that pops up, sparkles and goes.
void award(Clip& clip, Point place, double size, int first)
{
    // The star leaves one frame before the clip ends, so the last frame is free of it. The clip
    // must be long enough for the pop in and the pop out to follow each other.
    const int last = clip.frames() - 1;
    Clip prize;
    prize.add(waitingBeatOf(Clip::looping(widgets::goldStar(size), 32, moves::wobble(8))));
    prize.add(widgets::sparkles(size * 0.8));
    clip.add(widgets::starBurst(size * 1.2, 20)).at(place).during(first, first + 19).deaf();
    clip.add(prize)
        .at(place)
        .during(first, last)
        .move(first, first + 10, moves::popIn())
        .move(last - 7, last, moves::popOut())
        .deaf();
}

Clip fullVictory()
{
    constexpr int frames = 108;
    constexpr int balloons = 14;
    Clip clip = screenClip(frames);
    for (int i = 0; i < balloons; ++i) {
        // 5 and 14 share no factor, so each balloon gets a start of its own, out of order: 1, 16,
        // 31, 4 and so on. The latest starts on 40 and ends its climb on 104, within the 108
        // frames.
        const int start = 1 + i * 5 % balloons * 3;
        // They keep to the sides, where they hide no face.
        clip.add(widgets::balloon(palette::nth(i)))
            .at((i % 2 ? 1 : -1) * (660 + i / 2 * 85), 680)
            .move(start, start + 64, moves::slide({}, {0, -1560}, Ease::Linear))
            .loop(moves::drift(24, 3, i / 5.0))
            .deaf();
    }
    clip.add(confetti(56)).during(1, 56).deaf();
    // The second burst starts on frame 53, while the first is still fading, so that two bursts of
    // 56 frames fill all 108.
    clip.add(confetti(56)).flipped().during(frames - 55, frames).deaf();
    award(clip, {-240, -310}, 180, 6);
    award(clip, {240, -310}, 180, 12);
    award(clip, {0, -350}, 260, 18);
    return clip;
}

Clip shortVictory()
{
    Clip clip = confetti(52);
    award(clip, {0, -260}, 300, 3);
    return clip;
}

void cook(Studio& studio)
{
    studio.clip("victoryAnim", Clip::holding("confity", fullVictory()));
    studio.clip("victory", Clip::holding("confity", shortVictory()));

    // Stories refer to this music by number: the birthday story names number 5 and so gets the
    // Party tune.
    studio.sound(storyMusic(1), music::backing(Tune::Playground, Instrument::Glockenspiel));
    studio.sound(storyMusic(2), music::backing(Tune::Campfire));
    studio.sound(storyMusic(3), music::backing(Tune::Circus));
    studio.sound(storyMusic(4), music::backing(Tune::Space));
    studio.sound(storyMusic(5), music::backing(Tune::Party));
}

const Recipe recipe{"stories", cook};

} // namespace
} // namespace studio::stories
