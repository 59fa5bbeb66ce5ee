/*
 * Draws what the songs share: a face, toy blocks, speech and thought bubbles, rolling water and a
 * row of blocks that swell to the beat. Apart from spellOut, which adds actors to the scene it is
 * given, the functions only build and return art or a clip and keep no state.
 */
#include "studio/songs/Props.h"

#include "studio/kit/art/Arrange.h"

namespace studio::songs {

using namespace palette;

Art face()
{
    const Art half = fill(ellipse({56, 22}, 17, 11), pink.withAlpha(0.75)) + fill(ellipse({33, -10}, 13, 17), ink) +
                     fill(circle({29, -16}, 5), white);
    return withMirrorImage(half) + fill(svg("M-22 18 H22 C22 50 -22 50 -22 18z"), ink) +
           fill(ellipse({0, 35}, 11, 6), red);
}

Art block(const Art& subject, Color color)
{
    return widgets::slab(170, 180, color, 36) + subject.fitted(118, 104).centred().at(0, -6);
}

Art letterBlock(char letter, Color color)
{
    return block(lettering({letter}, 150, white), color);
}

Art saying(const std::string& words)
{
    const Art text = lettering(words, 64);
    return (widgets::speechBubble(text.bounds().width + 90, 120, {0, 105}) + text).at(0, -105);
}

Art thinking(const Art& subject)
{
    const Point thinker{-150, 200};
    return (widgets::thoughtCloud(320, 230, thinker) + subject.fitted(190, 140).centred()).at(-thinker.x, -thinker.y);
}

Clip waves(Color color, double depth, int direction)
{
    // Sixteen crests of 200 run from -1600 to 1600. The loop slides the strip by just one crest,
    // so its end matches its beginning, and -1400 to 1400 stays covered in either direction.
    constexpr double length = 200;
    constexpr int count = 16;
    std::string crest = "M-1600 0";
    for (int i = 0; i < count; ++i)
        crest += " c40 34 160 34 200 0";
    const Art water =
        fill(svg(crest + " v" + std::to_string(depth) + " H-1600z"), color) + stroke(svg(crest), tint(color, 0.6), 9);
    return Clip::looping(water, 60, moves::slide({}, {direction * length, 0}, Ease::Linear));
}

void spellOut(Scene& scene, const std::vector<Art>& blocks, const std::vector<std::vector<int>>& beats, int from)
{
    constexpr std::array sounds{"4_Boing1", "4_Boing3", "4_Boing5", "4_Boing7", "4_Boing12"};
    for (int i = 0; const Art& art : blocks) {
        // Counts from the middle of the row: four blocks get -1.5, -0.5, 0.5 and 1.5, so the first
        // stands at x -307.5, about 25 below the top of the arc, and tilts by -7.5.
        const double across = i - (double(blocks.size()) - 1) / 2;
        Placement& placed = scene.actor({"block" + std::to_string(i), sounds[std::size_t(i) % sounds.size()]}, art)
                                .at(across * 205, -350 + 11 * across * across)
                                .rotated(across * 5)
                                .move(from + 2 * i, from + 2 * i + 8, moves::popIn());
        // beats needs an entry for each block. i moves on only here, after its last use.
        onEach(placed, beats[std::size_t(i++)], moves::swell(0.38), 10);
    }
}

} // namespace studio::songs
