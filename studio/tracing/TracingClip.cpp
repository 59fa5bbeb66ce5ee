/*
 * Assembles the whole clip of a tracing game from a Course. tracingClip() first builds the pieces
 * that do not depend on the item, then gives each item a frame of its own, where itemClip() stacks
 * the board, the strokes, the food, the tracer and the celebration. The children are found by name
 * and number, so the names and the order of adding are both part of the result: later children lie
 * on top. tracingCover() stands apart and draws a still picture.
 */
#include "studio/tracing/TracingClip.h"

#include "studio/kit/scenery/Scenery.h"
#include "studio/kit/widgets/Widgets.h"
#include "studio/tracing/Fills.h"
#include "studio/tracing/StrokeParts.h"
#include "studio/tracing/Tracers.h"

namespace studio::tracing {
namespace {

// The first item is therefore on frame 7, and item `number`, counted from 0, on frame 7 + number.
constexpr int framesBeforeItems = 6;

/// The pieces that all the items of a game share.
struct Shared {
    // Shown through each stroke's reveal mask, and so must cover whatever a stroke can cover.
    Piece fills;
    Piece tracers;
    Piece glow;
    Piece plate;
    // An invisible touch box that marks a position, used for the control points and for strokes
    // that run on.
    Piece mark;
    std::vector<Piece> foods;
    // Never empty, since itemClip() takes a remainder by its size.
    std::vector<Piece> celebrations;
};

Clip backgrounds(const std::vector<Clip>& places)
{
    Clip holder(int(places.size()));
    for (int frame = 1; const Clip& place : places) {
        // What drifts in the place keeps the beat of what waits on the board.
        Clip onBeat = place;
        // The wrapper moves the place so that the middle of the scenery frame falls on the origin.
        Clip selected;
        selected.add("animation", onBeat.onBeat(gameBeat.frames)).at(-scenery::frame.centre());
        holder.add("selectedNormalBG", selected).onFrame(frame++);
    }
    return holder.stopAt(1);
}

/// A monster dances beside the finished item; then the next place comes down like a curtain, and its board pops up.
Clip celebration(const Piece& places, const Piece& boards, const Piece& dancers, const std::string& praise)
{
    // On frame 111 the game makes the background's own animation jump, which goes unseen while the curtain moves.
    constexpr int curtainFalls = 94, curtainDown = 112, boardUp = 130, frames = 139;
    Clip clip(frames);
    clip.add(widgets::confettiBurst(620, 40)).during(1, 40);
    clip.add(widgets::starBurst(380, 24)).during(38, 61).at(260, -220);
    clip.add(widgets::starBurst(380, 24)).during(56, 79).at(-240, 120);
    clip.add("charInSuccessAnim", dancers)
        .at(-555, 500)
        .scaled(0.9)
        .move(1, 12, moves::slide({0, 620}, {}, Ease::BackOut));
    // A place 1080 high starts wholly above a frame of that height, as the slide begins 1090 up.
    // The board pops up on the frame where the curtain comes to rest, so neither range can be
    // moved alone.
    clip.add("NormalBGContainer", places).move(curtainFalls, curtainDown, moves::slide({0, -1090}, {}));
    clip.add("zoomingLetter", boards).move(curtainDown, boardUp, moves::popIn());
    // The labels are sound paths, reached as the animation plays. The three under
    // CommonSounds/Tracing are made by cookSounds() and must be spelt the same there.
    return clip.label(2, "CommonSounds/Tracing/traced.mp3")
        .label(34, "CommonSounds/zz_Games/" + praise + "_Morwin.mp3")
        .label(curtainFalls + 2, "CommonSounds/Tracing/curtain.mp3")
        .label(curtainDown + 3, "CommonSounds/Tracing/board.mp3");
}

// Gives one set of stars for a course that does not celebrate, or else seven animations that
// differ in their praise alone. They are built once and dealt out to the items in turn.
std::vector<Piece> celebrations(const Course& course, const Piece& places)
{
    if (!course.celebrates) {
        Clip stars;
        for (int i = -1; i <= 1; ++i)
            stars.add(widgets::goldStar(i == 0 ? 150 : 115)).at(i * 150, paper.y + 10).rotated(i * 15);
        return {stars};
    }
    // Boards and dancers become clips with one picture to a frame, so one animation can show any
    // of them. The boards keep the order of the items.
    std::vector<Piece> boards, dancers, all;
    for (const Item& item : course.items)
        boards.push_back(item.board);
    for (int i = 0; i < cast::memberCount; ++i)
        dancers.push_back(cast::dance(cast::nth(i), i));
    const Piece anyBoard = Clip::ofFrames(boards), anyDancer = Clip::ofFrames(dancers);
    for (const char* praise : {"Good Job!", "wonderful", "Nice Work!", "fantastic", "Perfect!", "excellent", "Bravo!"})
        all.push_back(celebration(places, anyBoard, anyDancer, praise));
    return all;
}

void addStroke(Clip& clip, const Glyph& glyph, std::size_t index, const Shared& shared)
{
    // Names count from 1: the first stroke, index 0, owns cs1_1, cs1_2 and so on, path1, line1 and
    // anim1.
    const std::string s = std::to_string(index + 1);
    const Path& line = glyph[index].line;
    for (int number = 1; const Point point : controlPoints(line))
        clip.add("cs" + s + "_" + std::to_string(number++), shared.mark).at(point).deaf();
    // Invisible, but twice the leeway wide, so it reaches 112 to either side of the line.
    clip.add("path" + s, stroke(line, palette::clear, 2 * leeway)).deaf();
    if (glyph[index].runsOn)
        clip.add("star" + s + "_isHidden", shared.mark);

    // The guide line lies over the fills of the earlier strokes, which it may retrace, and under its own.
    clip.add("line" + s, guideLine(glyph[index])).deaf();
    // The mask must come straight after the fills it uncovers. A glyph of one stroke calls them
    // bg, without a number.
    clip.add(glyph.size() == 1 ? "bg" : "maskingBG" + s, shared.fills).deaf();
    clip.add("anim" + s, reveal(glyph, index)).deaf();
}

Clip itemClip(const Course& course, std::size_t number, const Shared& shared)
{
    const Glyph& glyph = course.items[number].glyph;
    const Path frame = box(Rect::around({}, course.frame.width, course.frame.height));
    Clip clip;
    clip.add("alphaForScaling", touchArea(frame)).deaf();
    clip.add(course.items[number].board).deaf();
    // An empty clip that keeps a place in the stack, above the board and below the strokes.
    clip.add("drawncurve", Clip());
    for (std::size_t i = 0; i < glyph.size(); ++i)
        addStroke(clip, glyph, i, shared);
    // A second loop, so that the plates and foods lie above all the strokes and not just their
    // own. Steps of 3 through 10 foods give ten items in a row different first foods; the second
    // stroke of item 2 gets food 7, the grapes.
    for (std::size_t i = 0; i < glyph.size(); ++i) {
        const Point end = pointAlong(glyph[i].line, 1);
        clip.add("foodBG" + std::to_string(i + 1), shared.plate).at(end).deaf();
        clip.add("destinationObject" + std::to_string(i + 1), shared.foods[(3 * number + i) % foodCount]).at(end);
    }
    // Glow, tracer, arrows and celebration follow in this order so that each covers the one
    // before.
    clip.add("starsBehindChar", shared.glow).deaf();
    clip.add("iObject", shared.tracers);
    for (std::size_t i = 0; i < glyph.size(); ++i)
        clip.add("arrowAnim" + std::to_string(i + 1), arrows(glyph[i]));
    clip.add("successAnim", shared.celebrations[number % shared.celebrations.size()]).deaf();
    // Cuts off what reaches past the frame, such as the curtain while it waits above.
    return clip.confineTo(frame);
}

} // namespace

Clip tracingClip(const Course& course)
{
    const Piece places = backgrounds(course.places);
    const Clip mark = Clip::holding(touchArea(box(Rect::around({}, 20, 20))));
    // The foods stay empty here and are filled by the loop below, which must finish before
    // itemClip() indexes them without a check.
    Shared shared{fills(paper), tracers(course.tracers),     tracerGlow(), foodPlate(), mark,
                  {},           celebrations(course, places)};
    for (int food = 0; food < foodCount; ++food)
        shared.foods.push_back(waitingFood(food));

    Clip clip(framesBeforeItems + int(course.items.size()));
    clip.add("NormalBGContainer", places);
    for (std::size_t number = 0; number < course.items.size(); ++number) {
        const int frame = framesBeforeItems + 1 + int(number);
        const Glyph& glyph = course.items[number].glyph;
        clip.add("letter", itemClip(course, number, shared)).onFrame(frame);
        // A final dot takes precedence over the label for several strokes, so a frame gets one of
        // the two at most. The glyph must have at least one stroke, as back() is called on it.
        if (isDot(glyph.back()))
            clip.label(frame, "JustDotIn2ndStroke");
        else if (glyph.size() > 1 && !course.severalStrokesLabel.empty())
            clip.label(frame, course.severalStrokesLabel);
    }
    return clip.stopAt(1);
}

Art tracingCover(const std::vector<Glyph>& glyphs, cast::Member tracer, int firstColor)
{
    constexpr double gap = 210, thickness = 125;
    Art art;
    double left = 0;
    for (int i = 0; const Glyph& written : glyphs) {
        const Rect size = lineOf(written).bounds();
        // Puts the left edge of the line at `left` and its lowest point on the baseline. The gap
        // of 210 is measured between centre lines, so 85 stays clear between strokes 125 thick.
        const Glyph glyph = transformed(written, Matrix::translation({left - size.x, baseline - size.bottom()}));
        const Color color = palette::nth(firstColor + 3 * i++);
        left += size.width + gap;
        // The last glyph is recognised by its address, which works because the loop variable is a
        // reference into the vector. A copy would never match.
        if (&written != &glyphs.back()) {
            art += stroke(lineOf(glyph), color, thickness);
            continue;
        }
        art += stroke(lineOf(glyph), tint(color, 0.7), thickness);
        for (const PenStroke& penStroke : glyph)
            for (int dot = 0, dots = int(lengthOf(penStroke.line) / 95); dot <= dots; ++dot)
                art += fill(circle(pointAlong(penStroke.line, double(dot) / dots), 24), color);
    }
    const cast::Stance showing{.leftArm = 40, .rightArm = 95, .mouth = cast::Mouth::Grin, .gaze = {0.3, -0.6}};
    const Art pencil = widgets::pencil(palette::nth(firstColor)).centred().scaled(0.66).rotated(100);
    const Art monster = cast::portrait(tracer, showing, {.rightHand = pencil.at(26, -40)});
    return art.fitted(460, 270).standing() + monster.height(290).anchored(0.5, 0).at(0, 30);
}

} // namespace studio::tracing
