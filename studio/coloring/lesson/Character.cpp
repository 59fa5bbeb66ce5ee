#include "studio/coloring/lesson/Character.h"

#include "studio/coloring/lesson/Guide.h"
#include "studio/coloring/lesson/TableTop.h"

#include <algorithm>
#include <stdexcept>

namespace studio::lesson {
namespace {

constexpr int finaleFrames = 660;
constexpr int sceneFadeFrames = 20;
/// The sketch pad around the sheet, with its rings. The clip measures just this, and has its origin in the corner.
constexpr Rect pad{-56, -48, 712, 668};
constexpr Rect paper{pad.x + 8, pad.y + 14, pad.width - 16, pad.height - 28};
/// The finale shows the pad 0.8 of the screen high, with its middle at 0.55.
constexpr double screenHeight = pad.height / 0.8;
constexpr Point screenCentre{sheet.width / 2, pad.y + pad.height / 2 - 0.05 * screenHeight};
/// How much of the way from the middle of the pad to a step the view goes. All the way would swing it wildly.
constexpr double panning = 0.45;

constexpr double checkpointSize = 44;
/// How far from its lines a step still takes a press.
constexpr double reach = 70;
/// The hand waits for the zoom, traces at this many units a frame, and rests.
constexpr int handDelay = 70;
constexpr double handSpeed = 5;
constexpr int handRest = 80;

/// Indices of the steps, from back to front.
std::deque<std::size_t> stackingOf(const Drawing& drawing)
{
    std::deque<std::size_t> order;
    for (std::size_t i = 0; i < drawing.steps.size(); ++i)
        order.insert(drawing.steps[i].layer == Layer::Behind ? order.begin() : order.end(), i);
    return order;
}

Guide guideOf(const Drawing& drawing, std::size_t step)
{
    const std::deque<std::size_t> order = stackingOf(drawing);
    std::vector<Path> covers;
    for (auto above = std::ranges::find(order, step) + 1; above != order.end(); ++above) {
        // What a later step will cover is drawn all the same: a head is a whole circle.
        if (*above < step)
            for (const Mark& mark : drawing.steps[*above].marks)
                covers.push_back(mark.solid);
    }
    return Guide(drawing.steps[step].marks, covers);
}

Art colourOf(const Step& step)
{
    Art colour;
    for (const Mark& mark : step.marks)
        colour += mark.colour;
    return colour;
}

Art sketchPad()
{
    const Rect board{pad.x, paper.y + 6, pad.width, pad.bottom() - paper.y - 6};
    const Path cover = subtract(box(board, 22), box(paper.grown(-14)));
    const Path leaves = box({paper.x, paper.bottom() - 20, paper.width, 26}, 12);
    // Cardboard, which no crayon's line can be taken for.
    Art art = fill(cover, shade(palette::wood, 0.1)) + fill(leaves, tint(palette::ink, 0.86)) +
              fill(box(paper, 12), palette::white);
    for (double x = 30; x <= 570; x += 60)
        art += fill(circle({x, paper.y + 17}, 7), tint(palette::ink, 0.7)) +
               fill(box({x - 4.5, pad.y, 9, 33}, 4.5), tint(palette::ink, 0.35));
    return art;
}

/// Frame 1 has no hand, so that the drawing measures true there. The hand keeps the lesson's beat, so the tracing
/// lasts whole beats.
Clip hint(const Guide& guide)
{
    const int beat = lessonBeat.frames;
    const int tracing = (std::max(60, int(guide.length() / handSpeed)) + beat - 1) / beat * beat;
    static_assert((handDelay + handRest) % lessonBeat.frames == 0);
    Clip clip(handDelay + tracing + handRest);
    clip.add(widgets::hand().scaled(0.46))
        .deaf()
        .during(handDelay - 10, handDelay + tracing + 10)
        .move(handDelay - 10, handDelay, moves::fadeIn())
        .move(handDelay + tracing, handDelay + tracing + 10, moves::fadeOut())
        .move(handDelay, handDelay + tracing, [guide](double t) {
            const Point finger = guide.pointAt(t);
            return Pose{.x = finger.x, .y = finger.y};
        });
    return clip.onBeat(beat);
}

Clip part(const Guide& guide, Point origin)
{
    Clip area;
    area.add(touchArea(box(guide.path().bounds().grown(reach).intersected(sheet))));
    area.add("outline", guide.dashed());
    area.confineTo(box(paper));

    Clip clip;
    clip.add("area", area).at(-origin);
    const Piece checkpoint = touchArea(box(Rect::around({}, checkpointSize, checkpointSize)));
    for (int number = 0; Point spot : guide.checkpoints())
        clip.add("check_" + std::to_string(++number), checkpoint)
            .at(sheet.grown(-checkpointSize / 2).clamp(spot) - origin);
    return clip;
}

Clip blinkingEyes(const Step& step, Point origin)
{
    const Move blink = [](double t) { return Pose{.scaleY = std::clamp(std::abs(t - 0.9) * 25, 0.1, 1.0)}; };
    Clip clip;
    for (const Mark& mark : step.marks)
        if (!mark.eyes.isEmpty())
            clip.add(Clip::looping(mark.eyes.centred(), 170, blink)).at(mark.eyes.bounds().centre() - origin);
    return clip;
}

/// How something placed at `origin` follows its own joint and the dance of the whole.
Move following(const Joint& joint, const Joint& dance, Point origin)
{
    return [=](double t) {
        Pose sum;
        Point place = origin;
        for (const Joint* each : {&joint, &dance}) {
            const Pose pose = each->move(t);
            const double scaleX = pose.scale * pose.scaleX, scaleY = pose.scale * pose.scaleY;
            place = Matrix::placing(each->pivot + Point{pose.x, pose.y}, scaleX, scaleY, pose.rotation)
                        .map(place - each->pivot);
            sum.scaleX *= scaleX;
            sum.scaleY *= scaleY;
            sum.rotation += pose.rotation;
        }
        sum.x = place.x - origin.x;
        sum.y = place.y - origin.y;
        return sum;
    };
}

/// The place fades in around the drawing, once frame 1 has been left.
void addScene(Clip& clip, const Drawing& drawing)
{
    const Art place = drawing.place(drawing.placeVariant).still().at(-scenery::frame.centre());
    clip.add(place.scaled(1.01 * screenHeight / scenery::frame.height).at(screenCentre - pad.topLeft()))
        .from(2)
        .move(2, sceneFadeFrames, moves::fadeIn());
    if (drawing.castsShadow)
        clip.add(widgets::groundShadow(420))
            .at(foot - pad.topLeft())
            .from(2)
            .loop([move = drawing.dance.move](double t) { return Pose{.x = move(t).x}; });
}

} // namespace

Clip character(const Drawing& drawing)
{
    Clip clip(finaleFrames);
    clip.add(sketchPad().at(-pad.topLeft())).during(1, sceneFadeFrames).deaf();
    addScene(clip, drawing);
    std::map<std::string, Guide> guides;
    for (std::size_t index : stackingOf(drawing)) {
        const Step& step = drawing.steps[index];
        const std::string number = std::to_string(index + 1);
        const Guide& guide = guides.emplace(number, guideOf(drawing, index)).first->second;
        // The lesson frames a part by its origin.
        const Point origin = lerp(sheet.centre(), guide.path().bounds().centre(), index == 0 ? 0 : panning);
        const Point place = origin - pad.topLeft();
        const Move move = following(step.joint, drawing.dance, origin);
        clip.add("colour_" + number, colourOf(step).at(-origin)).at(place).loop(move);
        clip.add("part_" + number, part(guide, origin)).at(place).loop(move);
        if (const Clip eyes = blinkingEyes(step, origin); !eyes.bounds().isNull())
            clip.add("eyes_" + number, eyes).at(place).loop(move);
    }
    for (const auto& [number, guide] : guides)
        clip.add("hint_" + number, hint(guide)).at(-pad.topLeft()).stopped();
    clip.label(40, "DS_" + drawing.name).label(340, drawing.noise).label(480, "CSE_Cheerkids1");

    const Rect bounds = clip.bounds();
    if (bounds.width > pad.width + 1 || bounds.height > pad.height + 1)
        throw std::runtime_error(drawing.name + " reaches beyond its pad");
    return clip;
}

Art finished(const Drawing& drawing)
{
    Art art;
    for (std::size_t index : stackingOf(drawing)) {
        art += colourOf(drawing.steps[index]);
        for (const Mark& mark : drawing.steps[index].marks)
            art += mark.eyes;
    }
    return art;
}

} // namespace studio::lesson
