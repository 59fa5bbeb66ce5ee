// A few seconds of each of the maker's other apps, ending on a card that holds still until it is tapped.

#include "studio/kit/Kit.h"
#include "studio/shell/Corner.h"
#include "studio/shell/Promotions.h"

namespace studio::shell {
namespace {

using namespace palette;

// The story lasts 132 frames. The end card starts to rise at frame 120, covers the story at 132,
// and has 24 more frames to itself, 156 in all.
constexpr int storyFrames = 132;
constexpr int cardArrives = storyFrames - 12;
constexpr int frames = storyFrames + 24;

// Frames count from 1, so the first frame is at 0 seconds.
double secondsAt(int frame)
{
    return (frame - 1) / framesPerSecond;
}

constexpr int leapFrames = 18;

// The shapes leap at frames 14, 46 and 78 and land 18 frames later, at 32, 64 and 96. Both the
// picture and its sound take their times from here, which keeps them together.
constexpr int leapOf(int shape)
{
    return 14 + 32 * shape;
}

/// Three shapes leap into their holes, one after the other.
Clip shapeSorting()
{
    const std::pair<Path, Color> shapes[] = {
        {circle({}, 92), red}, {regularPolygon({0, 20}, 120, 3, 20), green}, {star({0, 6}, 112, 62, 5, 14), blue}};
    Clip clip = screenClip(scenery::room(1), storyFrames);
    clip.add(widgets::slab(900, 320, wood, 50)).at(-130, -110);
    // Each shape waits below the next shape's hole, and the last below the first, so none leaps
    // straight up: the circle starts at x = -130 and lands at -410. The index is raised only in
    // the call to leapOf, after the hole and floor have used it.
    for (int i = 0; const auto& [shape, color] : shapes) {
        const Point hole{-410.0 + 280 * i, -116};
        const Point floor{-410.0 + 280 * ((i + 1) % 3), 330};
        const int leap = leapOf(i++);
        clip.add(fill(shape, shade(wood, 0.45))).at(hole);
        // The shape is placed at its hole and the move is an offset from there, starting at the
        // floor and ending at zero, so that it fits the hole exactly.
        clip.add(fill(shape, color)).at(hole).move(leap, leap + leapFrames, moves::hop(floor - hole, {}, 200));
        // The last burst runs from frame 96 to 115 and is over before the end card arrives at 120.
        clip.add(widgets::starBurst()).at(hole).during(leap + leapFrames, leap + 2 * leapFrames + 1);
    }
    clip.add(cast::act(cast::Sunny, cast::Act::Clap)).at(510, 430);
    return clip;
}

Sound shapeSortingSound()
{
    Sound sound = effect(Effect::Giggle);
    // Each leap gets a jump when it starts and a ding when it lands, with the shape's number
    // choosing the variant.
    for (int i = 0; i < 3; ++i)
        sound = sound.with(effect(Effect::Jump, i), secondsAt(leapOf(i)))
                    .with(effect(Effect::Ding, i), secondsAt(leapOf(i) + leapFrames));
    return sound;
}

/// The cow jumps over the moon, and two monsters sing about it.
Clip cowAndMoon()
{
    const Color dusk = Color::rgb(0x6A5BC4);
    Clip clip = screenClip(storyFrames);
    clip.add(fill(box(wholeScreen), linearGradient({0, -540}, shade(dusk, 0.6), {0, 300}, dusk)));
    // The 22 stars step evenly across from -1220 to 1216. Multiplying by 7 modulo 11 scatters them
    // over eleven heights from -480 to 80, and each run of eleven stars uses every height once.
    for (int i = 0; i < 22; ++i)
        clip.add(widgets::sparkle().scaled(0.6))
            .at(-1220 + 116 * i, -480 + i * 7 % 11 * 56)
            .loop(moves::twinkle(3, i * 0.37));
    clip.add(scenery::moon().scaled(1.4)).at(0, -20);
    clip.add(scenery::hills(shade(teal, 0.45), 790).at(wholeScreen.topLeft()));
    // The cow lands at frame 116, just before the end card starts to rise.
    clip.add(picture("cow", 300)).at(0, 150).move(6, storyFrames - 16, moves::hop({560, 0}, {-560, 0}, 510));
    for (int i = 0; cast::Member singer : {cast::Rosie, cast::Frosty}) {
        // The increment happens here, so below i is 1 for the left singer and 2 for the right.
        // Their notes therefore start at frames 6 and 12, and then every 24 frames.
        const double x = i++ ? 270 : -270;
        clip.add(cast::act(singer, cast::Act::Sing)).scaled(0.85).at(x, 460);
        // A note lives for 36 frames, so it overlaps the next by 12. The condition lets a note
        // start only if it is gone before the story ends, which gives each singer four. Notes
        // drift outwards from the middle as they rise and fade.
        for (int start = 6 * i; start + 36 < storyFrames; start += 24)
            clip.add(widgets::glyph(widgets::Glyph::Music, nth(start / 6)))
                .at(x, 90)
                .during(start, start + 36)
                .move(start, start + 36,
                      [x](double t) { return Pose{.x = x * 0.5 * t, .y = -220 * t, .alpha = 1 - t * t}; });
    }
    return clip;
}

Sound cowAndMoonSound()
{
    // These times are plain seconds, not taken from the frames of the scene, so they need changing
    // by hand if the cow's leap is retimed.
    return effect(Effect::SlideUp)
        .with(call(Animal::Cow), 1.4)
        .with(effect(Effect::Sparkle), 2.6)
        .with(effect(Effect::SlideDown), 3.8);
}

/// A crayon scribbles down a page, and the unicorn on it takes colour.
Clip unicornColoring()
{
    constexpr int bands = 12;
    constexpr int first = 12;
    constexpr int last = 108;
    const LineArt page = lineArt(picture("unicorn", 600));
    const Art unicorn = page.coloured();
    Clip clip = screenClip(scenery::backdrop(pink, scenery::Pattern::Hearts), storyFrames);
    clip.add(widgets::slab(960, 800, white) + page.blank());
    // Each step shows the coloured unicorn from its top down to 50 further than the step before,
    // for 8 frames: the first from frame 20 to 27, the second from 28 to 35. Only one step shows
    // at a time, and the last, which is the whole picture, stays from 108 to the end of the story.
    for (int band = 1; band <= bands; ++band) {
        const int from = first + (last - first) * band / bands;
        clip.add(unicorn.clippedTo(box({-320, -300, 640, 600.0 * band / bands})))
            .during(from, band == bands ? storyFrames : from + (last - first) / bands - 1);
    }
    // The crayon crosses the page once for each band while it goes down from -300 to 300, over the
    // same frames in which the bands appear. Changing the number of bands changes both.
    clip.add(widgets::crayon(purple).rotated(-40)).move(first, last, [](double t) {
        return Pose{.x = -240 * std::cos(t * bands * pi), .y = 600 * t - 300};
    });
    clip.add(widgets::confettiBurst()).from(last);
    return clip;
}

Sound unicornColoringSound()
{
    return effect(Effect::Scribble).repeated(8, 0).lasting(4.3).then(effect(Effect::Magic));
}

Clip endCard(const Promotion& promotion, const std::string& appName)
{
    Clip card = screenClip(scenery::backdrop(promotion.color, scenery::Pattern::Rays));
    card.add(widgets::card(440, 440, promotion.color, promotion.emblem.hero).at(0, -200) +
             lettering(appName, 120, shade(promotion.color, 0.5)).at(0, 130));
    card.add(widgets::sparkles(330)).at(0, -200);
    const Art download = widgets::pill("", emerald, 380, 150) +
                         stroke(svg("M0 -46 V10 M-26 -14 L0 12 L26 -14 M-44 16 V36 H44 V16"), white, 15);
    // The card has a single frame, so the button brings its own loop of 30 frames to go on
    // pulsing.
    card.add(Clip::looping(download, 30, moves::pulse())).at(0, 330);
    return card;
}

Clip video(const Clip& story, const Promotion& promotion, const std::string& appName)
{
    Clip clip = screenClip(frames);
    clip.add(story).during(1, storyFrames);
    clip.add(endCard(promotion, appName))
        .from(cardArrives)
        .move(cardArrives, storyFrames, moves::slide({0, wholeScreen.height}, {}, Ease::CubicOut));
    // Added after the story and the end card, so that the tag stays above both.
    clip.add(advertTag()).at(-630, -470);

    Clip root;
    // The close button is a sibling of the video rather than part of it, so the story and the
    // sliding card cannot cover it.
    root.add("clip", clip).solid();
    root.add("closeBtn", cornerButton(widgets::Glyph::Close, Corner::TopRight));
    return root;
}

void cook(Studio& studio)
{
    // Effects only, since the menu music plays on.
    const auto publish = [&](const std::string& name, const Clip& clip, const Sound& sound) {
        // The clip and its sound share one name. The cheer is timed from cardArrives, so it
        // follows the end card for every video.
        studio.clip("InApp/" + name, clip);
        studio.sound("InApp/" + name + ".mp3", sound.with(effect(Effect::Cheer), secondsAt(cardArrives)));
    };
    publish("QuilletVideo", video(shapeSorting(), babyGames(), "Quillet"), shapeSortingSound());
    publish("DuroririzVideo", video(cowAndMoon(), nurseryRhymes(), "Duroririz"), cowAndMoonSound());
    publish("TavvyColoringVideo", video(unicornColoring(), coloringBook(), "Tavvy Coloring"), unicornColoringSound());
}

const Recipe recipe{"promotion videos", cook};

} // namespace
} // namespace studio::shell
