/*
 * Lays the film out frame by frame from one timetable, takes(), which the crayons, the drawing and
 * the hand each read, so that the three keep in step. The line is laid down in small pieces that
 * stay, until one whole, coloured sun replaces them and wobbles. The hand is added last, so it
 * lies over everything else.
 */
#include "studio/coloring/lesson/Folder.h"
#include "studio/coloring/lesson/Guide.h"

// A short film at 30 frames a second: a hand picks crayons and traces a sun, which then comes to life.

namespace studio::lesson {
namespace {

using namespace palette;

constexpr int frames = 370;
// Has to come after the last take, whose crayon is back in its place at 280 + 5 = 285.
constexpr int comesToLife = 290;
constexpr Rect board{-420, -290, 840, 580};
/// The sun is drawn about the origin, and shown here.
constexpr Point sunCentre{-60, -6};
constexpr std::array crayons{red, orange, blue, purple};

struct Take {
    Marks marks;
    std::size_t crayon;
    /// The guide shows, the crayon is picked, and the line is traced.
    int shown;
    int begun;
    int done;
};

std::vector<Take> takes()
{
    Path rays;
    for (int degrees = -90; degrees < 270; degrees += 45)
        rays.moveTo(polar({}, 165, degrees)).lineTo(polar({}, 220, degrees));
    return {{shape(circle({}, 128), yellow), 0, 1, 45, 105},
            {line(rays, orange, 26), 1, 112, 150, 214},
            {gaze({-44, -30}, 28) + gaze({44, -30}, 28) + smile({0, 35}, 100), 3, 220, 256, 280}};
}

Point crayonTip(std::size_t index)
{
    return {250, -175 + 112.0 * double(index)};
}

Pose poseAt(Point point, double scale = 1)
{
    return {.x = point.x, .y = point.y, .scale = scale};
}

int pickFrame(const Take& take)
{
    // Leaves 18 frames to get from the crayon to the line. The hand is at the crayon 4 frames
    // earlier still, so a take must begin more than 22 frames after the one before is done: 150 -
    // 22 = 128 comes after 105.
    return take.begun - 18;
}

void addCrayons(Clip& film)
{
    for (std::size_t index = 0; index < crayons.size(); ++index) {
        // Cut off 142 units right of the origin; with the tip at x 250 the crayon ends at 392, the
        // edge of the white sheet.
        const Art crayon = widgets::crayon(crayons[index]).scaled(0.62).clippedTo(box({-10, -60, 152, 120}));
        Placement& placed = film.add(crayon).at(crayonTip(index));
        for (const Take& take : takes())
            if (take.crayon == index)
                placed.key(pickFrame(take), {})
                    .key(pickFrame(take) + 4, {.x = -36})
                    .key(take.done, {.x = -36})
                    .key(take.done + 5, {});
    }
}

void addDrawing(Clip& film)
{
    Art alive;
    for (const Take& take : takes()) {
        const Guide guide(take.marks);
        const Color color = crayons[take.crayon];
        film.add(guide.dashed()).at(sunCentre).during(take.shown, take.done);
        const double span = take.done - take.begun;
        // Each frame adds only the stretch drawn since the one before: in the first take, 60
        // frames long, frame 46 adds the part from 0 to 1/60. A stretch with nothing in it is left
        // out.
        for (int frame = take.begun + 1; frame <= take.done; ++frame)
            if (const Art piece = guide.traced((frame - 1 - take.begun) / span, (frame - take.begun) / span, color);
                !piece.bounds().isNull())
                film.add(piece).at(sunCentre).during(frame, comesToLife - 1);
        for (const Mark& mark : take.marks)
            alive += mark.colour + mark.eyes;
        alive += guide.traced(0, 1, color);
    }
    film.add(alive).at(sunCentre).from(comesToLife).move(comesToLife, frames, moves::wobble(14, 3));
    film.add(widgets::confettiBurst(300, 40)).at(sunCentre).during(comesToLife, comesToLife + 39);
}

void addHand(Clip& film)
{
    Placement& hand = film.add(widgets::hand().scaled(0.75)).during(1, comesToLife).key(1, poseAt({120, 150}));
    for (const Take& take : takes()) {
        const Point crayon = crayonTip(take.crayon) + Point{60, 0};
        hand.key(pickFrame(take) - 4, poseAt(crayon)).key(pickFrame(take), poseAt(crayon, 0.85));
        const Guide guide(take.marks);
        // The same fraction as in addDrawing, so the hand stays at the tip of the line as it
        // grows.
        for (int frame = take.begun; frame <= take.done; ++frame)
            hand.key(frame, poseAt(sunCentre + guide.pointAt(double(frame - take.begun) / (take.done - take.begun))));
    }
}

void cook(Studio& studio)
{
    Clip film(frames);
    film.add(widgets::slab(board.width, board.height, purple, 48) + fill(box({-392, -264, 784, 512}, 28), white));
    addCrayons(film);
    addDrawing(film);
    addHand(film);
    film.pinBounds(board);

    Clip root;
    root.add("tutorial", film);
    root.add("skip", widgets::button(widgets::Glyph::SkipForward, green));
    studio.clip(clipPath("Tutorial"), root);
}

const Recipe recipe{"lesson-tutorial", cook};

} // namespace
} // namespace studio::lesson
