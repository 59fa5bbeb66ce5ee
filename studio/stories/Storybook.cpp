/*
 * Gathers the pages of a story and writes them as one clip, one page to a frame, with a sound file
 * for each page that has a soundtrack. The chaining calls append a page or add a child to the last
 * one, so their order is the order of the story, and nothing reaches the studio before write(). A
 * page with a thought wraps its cartoon together with the cloud, which puffs up from the thinker's
 * head. The confetti also serves the victory clips.
 */
#include "studio/stories/Storybook.h"

#include "platform/core/Random.h"
#include "studio/kit/GameMusic.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/widgets/Widgets.h"

namespace studio::stories {
namespace {

// The cloud pops in from frame 9 to 22 and rests for the last four. Its sparkle sound starts on
// cloudAppears too.
constexpr int cloudFrames = 26;
constexpr int cloudAppears = 9;
constexpr double cloudWidth = 680;
constexpr double cloudHeight = 480;

Art puffy(const Path& shape)
{
    // The rim tells a thought from the clouds in the sky.
    const Art rim = stroke(shape, tint(palette::purple, 0.45), 14);
    return rim.at(0, 7) + rim + fill(shape, palette::white);
}

Art cloudShape()
{
    constexpr int puffs = 11;
    constexpr double puff = 108;
    // The puffs are centred on this smaller ellipse, 232 by 132 from its middle, so that with
    // their radius of 108 they stay within cloudWidth by cloudHeight.
    const Point reach{cloudWidth / 2 - puff, cloudHeight / 2 - puff};
    Path shape = ellipse({}, reach.x, reach.y);
    for (int i = 0; i < puffs; ++i) {
        const Point direction = polar({}, 1, 360.0 * i / puffs - 90);
        shape = unite(shape, circle({direction.x * reach.x, direction.y * reach.y}, puff));
    }
    return puffy(shape);
}

/// Shot up from below, it flutters down and fades.
Move tossed(Point peak, double turns)
{
    return [=](double t) {
        // The rise is complete after a third of the time, while the fall grows with the square of
        // it: 140 halfway, 560 at the end. The alpha stays at 1 until the last fifth.
        const double rise = eased(Ease::CubicOut, std::min(1.0, t * 3));
        return Pose{.x = peak.x * rise + 30 * std::sin(t * 5 * turns),
                    .y = peak.y * rise + 560 * t * t,
                    .scaleY = 0.65 + 0.35 * std::cos(t * 9 * turns),
                    .rotation = 360 * turns * t,
                    .alpha = std::min(1.0, (1 - t) * 5)};
    };
}

} // namespace

Clip thoughtCloud(const Thought& thought)
{
    Clip dream;
    dream.add(cloudShape());
    dream.add(thought.wish);

    const Point away = thought.thinker - thought.centre;
    // At least 1, so that a thinker right at the centre does not divide by zero.
    const Point direction = away / std::max(1.0, away.length());
    const Point edge = thought.centre + Point{direction.x * cloudWidth / 2, direction.y * cloudHeight / 2};

    Clip clip(cloudFrames);
    for (int i = 0; i < 2; ++i)
        clip.add(puffy(circle({}, 20 + 14 * i)))
            .at(lerp(thought.thinker, edge, 0.55 * i))
            .move(1 + 4 * i, 7 + 4 * i, moves::popIn());
    // It floats slowly, and is painted again only when it has moved a whole pixel, on the beat of those who wait
    // below it: each step of so large a cloud costs all its box, so it takes under three steps a second.
    clip.add(Clip::looping(dream, 144, moves::rounded(moves::bob(4))).onBeat(waitingBeat))
        .at(thought.centre)
        .move(cloudAppears, cloudFrames - 4, moves::popIn());
    // The hand hangs over the edge of the cloud, and a tap on it counts too.
    const Point fingertip = thought.centre + Point{205, 70};
    // Both stand on the last frame alone, so this area takes no tap before the cloud has come to
    // rest.
    clip.add(touchArea(circle({70, 100}, 120))).at(fingertip).onFrame(cloudFrames);
    clip.add(widgets::tappingHand()).at(fingertip).onFrame(cloudFrames).deaf();
    // It rests there even where the story plays the whole picture rather than the cloud alone.
    return clip.stopAt(cloudFrames);
}

std::string storyMusic(int number)
{
    return "SWFandMusic/StoryGames/Music/BgMusic" + std::to_string(number) + ".mp3";
}

Clip confetti(int frames)
{
    constexpr int pieces = 64;
    const Path shapes[] = {box({-25, -14, 50, 28}, 6), circle({}, 18), star({}, 38, 19, 5, 4)};
    // The fixed seed makes the confetti fall the same way each time the clip is built.
    platform::Random random(7);
    Clip clip = screenClip(frames);
    for (int i = 0; i < pieces; ++i) {
        const double side = i % 2 ? 1 : -1;
        const int start = 2 + i % 7;
        const Point peak{-side * random.range(-200, 1000), -double(random.range(420, 1100))};
        clip.add(fill(shapes[i % 3], palette::nth(i / 2)))
            .at(side * 720, 580)
            .during(start, frames - 1)
            .move(start, frames - 1, tossed(peak, side * random.range(8, 20) / 10))
            .deaf();
    }
    return clip;
}

Storybook& Storybook::scene(const Cartoon& cartoon)
{
    m_pages.push_back({{{"sc", cartoon}}, cartoon.soundtrack()});
    return *this;
}

Storybook& Storybook::cloud(const Cartoon& cartoon, const Thought& thought)
{
    Clip picture = screenClip();
    picture.add("sc", cartoon);
    picture.add("Cloud", thoughtCloud(thought));
    // The picture already holds its cartoon, so the cloud's two sounds go to a copy that is used
    // for its soundtrack alone.
    Cartoon heard = cartoon;
    heard.hear(1, effect(Effect::Bubble).quieter(4)).hear(cloudAppears, effect(Effect::Sparkle).quieter(8));
    m_pages.push_back({{{"CloudData", picture}}, heard.soundtrack()});
    return *this;
}

Storybook& Storybook::game(const std::string& name, const Cartoon& cartoon)
{
    m_pages.push_back({{{name, cartoon}}, cartoon.soundtrack(), true});
    return *this;
}

Storybook& Storybook::withHidden(const std::string& name, const Piece& piece)
{
    // Works on the last page, so a scene, cloud or game must have been added first.
    m_pages.back().children.push_back({name, piece, true});
    return *this;
}

Storybook& Storybook::with(const std::string& name, const Piece& piece, Point at)
{
    m_pages.back().children.push_back({name, piece, false, at});
    return *this;
}

Storybook& Storybook::music(std::string path)
{
    m_music = std::move(path);
    return *this;
}

void Storybook::write(Studio& studio) const
{
    const std::string path = "SWFandMusic/StoryGames/" + m_name;
    Clip story(int(m_pages.size()));
    for (int frame = 1; const Page& page : m_pages) {
        for (const Part& part : page.children) {
            Placement& placed = story.add(part.name, part.piece).onFrame(frame).at(part.at);
            if (part.isHidden)
                placed.hidden();
        }
        if (page.isGame)
            story.label(frame, "game");
        // The file takes the number of its frame, so a silent page leaves a gap in the numbers
        // instead of shifting those after it. The birthday story's second page is heard from
        // 2.mp3.
        if (page.soundtrack)
            studio.sound(path + "/" + std::to_string(frame) + ".mp3", *page.soundtrack);
        ++frame;
    }
    if (!m_music.empty())
        nameMusic(story, m_music);
    studio.clip(path, story.stopAt(1));
}

} // namespace studio::stories
