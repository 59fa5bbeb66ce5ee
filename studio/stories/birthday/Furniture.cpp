/*
 * Draws the furniture and buttons that several birthday scenes share, and two small effects. The
 * buttons are clips of two frames, one for each state, and whoever uses them picks the frame.
 */
#include "studio/stories/birthday/Furniture.h"

#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Widgets.h"
#include "studio/stories/Cartoon.h"

namespace studio::stories::birthday {

using namespace palette;
using widgets::Glyph;

Art table(Color cloth)
{
    constexpr double width = 520;
    constexpr double half = width / 2;
    constexpr int scallops = 8;
    constexpr double step = width / scallops;
    // Eight scallops of 65 fit the width of 520 exactly, with centres from -227.5 to 227.5. The
    // cloth is drawn after them and hides their upper halves, which leaves the hem.
    const Point firstScallop{-half + step / 2, 78 - tableHeight};
    return withMirrorImage(fill(box({half - 84, -tableHeight, 40, tableHeight}, 14), shade(wood, 0.12))) +
           repeated(fill(circle(firstScallop, step / 2), cloth), scallops, {step, 0}) +
           fill(box({-half, 30 - tableHeight, width, 50}), cloth) +
           repeated(fill(circle(firstScallop, 9), white), scallops, {step, 0}) +
           fill(box({-half - 8, -22 - tableHeight, width + 16, 64}, 28), tint(cloth, 0.6));
}

Art sidePanel(double width, double height, Color color)
{
    // The slab runs 100 past the right edge and is then cut at 0, so its right corners vanish and
    // only the left ones look rounded.
    const Path slab = box({-width, -height / 2, width + 100, height}, 48);
    return (fill(slab, shade(color, 0.14)) + fill(grow(slab, -9), color))
        .clippedTo(box({-width, -height / 2, width, height}));
}

// At the usual size of 156 the cream face is 138 by 128 and the subject is fitted into 120 by 112.
// Both sit 5 higher, leaving more of the slab showing below.
Art tile(const Art& subject, Color color, double size)
{
    return widgets::slab(size, size, color, 32) + fill(box(Rect::around({0, -5}, size - 18, size - 28), 24), cream) +
           subject.centred().fitted(size - 36, size - 44).at(0, -5);
}

Clip categoryButton(const Art& subject, Color color)
{
    // Wider than the tile by 14, so a white rim of 7 shows around it.
    const Art halo = fill(box(Rect::around({}, 170, 170), 38), white);
    return Clip::ofFrames({tile(subject, color), halo + tile(subject, yellow)});
}

Clip tickButton()
{
    constexpr Point centre{-80, -80};
    // Both frames carry the same fixed area, so the place to touch does not change with the pulse
    // or the state. Centred at (-80, -80), it ends at the origin.
    const Art area = touchArea(box(Rect::around(centre, 160, 160)));
    Clip lit;
    lit.add(area);
    lit.add(waitingBeatOf(Clip::looping(widgets::button(Glyph::Tick), 24, moves::pulse()))).at(centre);
    return Clip::ofFrames({lit, area + widgets::button(Glyph::Tick, Color::rgb(0x9C98AE)).at(centre)});
}

Clip pushButton(const Art& face)
{
    return Clip::ofFrames({face, face.tinted(ink, 0.25)});
}

Clip settling(const Piece& piece)
{
    Clip clip(8);
    clip.add(piece).move(1, 8, moves::slide({0, -26}, {}, Ease::BackOut));
    // Stopping on the last frame keeps the piece from dropping again.
    return clip.stopAt(8);
}

void sparkleAt(Clip& clip, Point spot, int frame, double radius)
{
    // A burst begun on frame 2 lasts through frame 17, so the clip needs at least 15 frames after
    // the starting one to show it whole.
    constexpr int frames = 16;
    clip.add(widgets::starBurst(radius, frames)).at(spot).during(frame, frame + frames - 1).deaf();
}

} // namespace studio::stories::birthday
