/*
 * Draws the pieces that the decoration screens share: a bin with a moving lid, a pale ghost of an
 * item, and a camera button with a pressed look. Each function builds its result afresh and keeps
 * no state, so a screen can name and place what it gets without touching another's.
 */
#include "studio/decoration/Decoration.h"

#include "studio/kit/Kit.h"

namespace studio::decoration {

using namespace palette;

Clip dustbin()
{
    constexpr int frames = 20;
    Clip clip(frames);
    const Art body = fill(svg("M20 -250 H200 L184 -10 Q182 0 170 0 H50 Q38 0 36 -10z"), Color::rgb(0x4FBF8B)) +
                     fill(box({60, -220, 14, 180}, 7), Color::rgb(0x3FA070)) +
                     fill(box({146, -220, 14, 180}, 7), Color::rgb(0x3FA070)) +
                     fill(box({103, -220, 14, 180}, 7), Color::rgb(0x3FA070));
    clip.add(body);
    clip.add("dustbinHit", touchArea(box({30, -300, 160, 140}))).deaf();
    // The lid is drawn rightwards from x = 0, so the point it turns about is its left end, like a
    // hinge.
    const Art lid = fill(box({0, -24, 220, 26}, 12), Color::rgb(0x38A876)) + fill(box({90, -40, 40, 20}, 8), ink);
    auto& placed = clip.add(lid).at(10, -250);
    placed.key(1, {.x = 10, .y = -250});
    placed.key(13, {.x = 10, .y = -250, .rotation = -70}, Ease::BackOut);
    // Repeating the pose of frame 13 holds the lid open for two frames; without this key it would
    // start to fall at once.
    placed.key(15, {.x = 10, .y = -250, .rotation = -70});
    placed.key(frames, {.x = 10, .y = -250}, Ease::BounceOut);
    clip.stopAt(1);
    return clip;
}

Art emptySign(const Art& item)
{
    // The disc follows the larger side: an item of 100 by 60 gets a radius of 62.
    return fill(circle({}, 0.62 * std::max(item.bounds().width, item.bounds().height)), white.withAlpha(0.45)) +
           seeThrough(silhouette(item.centred(), shade(cream, 0.25)), 0.6);
}

Clip cameraButton(double anchorX, double anchorY)
{
    const Art button = widgets::button(widgets::Glyph::Camera).anchored(anchorX, anchorY);
    return Clip::ofFrames({button, button.scaled(0.92).tinted(ink, 0.12)});
}

} // namespace studio::decoration
