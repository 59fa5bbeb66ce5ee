/*
 * Builds the tent game as one timeline of 78 frames with four stops, one for each peg. A peg waits
 * on its stop's frame; the blow follows on the next frames, and pitchOn turns the frame number
 * into how far the tent has risen. The tent is drawn afresh for each frame, so the frames in stops
 * drive the cloth, the ropes and the hammering alike.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/camping/Camp.h"
#include "studio/stories/camping/Tasks.h"

namespace studio::stories::camping {
namespace {

using namespace palette;

struct Stop {
    int frame;
    Point peg;
};

// The first two pegs hold the corners, the last two the ropes. Raising ends 13 frames after a
// stop, so stops need at least that distance: the one at 37 is done by 50, before 52.
constexpr Stop stops[] = {{1, {-360, 385}}, {22, {360, 385}}, {37, {-540, 455}}, {52, {540, 455}}};
constexpr int tentFrames = 78;
constexpr Point tentPlace{0, 350};

Pitch pitchOn(int frame)
{
    // Stays 0 until two frames after the stop, then runs to 1 over 11 frames, overshooting a
    // little on the way.
    const auto after = [frame](const Stop& stop) {
        return eased(Ease::BackOut, std::clamp((frame - stop.frame - 2) / 11.0, 0.0, 1.0));
    };
    const double corners = after(stops[0]) + after(stops[1]);
    // The shares of the top add up to 1: twice 0.1 for the corners, then 0.35 and 0.45.
    return {.left = after(stops[0]),
            .right = after(stops[1]),
            .top = 0.1 * corners + 0.35 * after(stops[2]) + 0.45 * after(stops[3]),
            .door = std::clamp((frame - 64) / 8.0, 0.0, 1.0)};
}

Art tentOn(int frame)
{
    const Pitch pitch = pitchOn(frame);
    const Art cloth = tent(pitch).at(tentPlace);
    Art ropes;
    // A rope appears while its peg still waits. Its upper end is taken from the cloth's bounds on
    // this frame, so it rises with the tent.
    for (const Stop& stop : {stops[2], stops[3]})
        if (frame >= stop.frame)
            ropes += stroke(polyline({{0, cloth.bounds().y + 10}, stop.peg - Point{0, 34}}), cream, 8);
    return ropes + cloth;
}

Clip waitingPeg()
{
    Clip clip(24);
    clip.add(touchArea(circle({0, -70}, 130)));
    clip.add(fill(circle({}, 105), white.withAlpha(0.5))).at(0, -66).loop(moves::pulse(0.1));
    clip.add(peg()).loop(moves::wobble(5));
    return clip;
}

void hammerIn(Cartoon& game, const Stop& stop)
{
    const int hit = stop.frame + 1;
    // Points towards the middle of the scene, so the mallet stands inside of the peg and its turns
    // are mirrored.
    const double side = stop.peg.x < 0 ? 1 : -1;
    const Point grip = stop.peg + Point{side * 190, -150};
    // The peg is sunk by 72 and cut off at ground level, so that it looks driven in.
    game.add(peg().at(0, 72).clippedTo(box({-50, -100, 100, 100})) + fill(ellipse({}, 30, 8), shade(brown)))
        .at(stop.peg)
        .from(hit);
    game.add(mallet())
        .at(grip)
        .during(hit, hit + 9)
        .key(hit, {.rotation = -side * 92})
        .key(hit + 2, {.rotation = -side * 92})
        .key(hit + 7, {.rotation = -side * 30}, Ease::QuadOut)
        .move(hit + 6, hit + 9, moves::fadeOut());
    game.add(widgets::starBurst(130, 12)).at(stop.peg - Point{0, 60}).during(hit, hit + 11);

    game.add("nail", waitingPeg()).at(stop.peg).onFrame(stop.frame);
    // Deaf, so that the mallet does not take the taps meant for the peg.
    game.add(waitingBeatOf(Clip::looping(mallet(), 24, moves::wobble(7))))
        .at(grip)
        .rotated(-side * 40)
        .onFrame(stop.frame)
        .deaf();
    game.add("tapHand", widgets::tappingHand()).at(stop.peg + Point{10, -80}).onFrame(stop.frame);
    game.label(stop.frame, "stop");
}

} // namespace

Cartoon tentGame()
{
    // The same frame at which pitchOn begins to open the door; change both together.
    constexpr int standing = 64;
    Cartoon game(clearing(Hour::Day), tentFrames);
    for (auto [member, x, waiting] : {std::tuple{plum, -550, Act::Clap}, {mango, 560, Act::Idle}}) {
        game.add(cast::act(member, waiting, camper(member))).at(x, 270).scaled(0.75).during(1, standing - 1);
        game.add(cast::act(member, Act::Cheer, camper(member))).at(x, 270).scaled(0.75).from(standing);
    }
    game.add(pennant()).at(tentPlace - Point{0, 490}).from(standing).move(standing, standing + 8, moves::popIn());
    for (int frame = 1; frame <= tentFrames; ++frame)
        game.add(tentOn(frame)).onFrame(frame);
    // Added after the tent, so that pegs and mallets lie in front of the cloth.
    for (const Stop& stop : stops)
        hammerIn(game, stop);
    return asTask(game, "Tap the peg!");
}

} // namespace studio::stories::camping
