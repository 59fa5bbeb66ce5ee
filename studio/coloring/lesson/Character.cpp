#include "studio/coloring/lesson/Character.h"

#include "studio/coloring/lesson/Guide.h"

#include <algorithm>
#include <stdexcept>

namespace studio::lesson {
namespace {

constexpr int finaleFrames = 660;
constexpr int sceneFadeFrames = 20;
/// The finale shows the sheet 0.8 of the screen high, with its middle at 0.55.
constexpr double screenHeight = sheet.height / 0.8;
constexpr Point screenCentre{sheet.width / 2, sheet.height / 2 - 0.05 * screenHeight};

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

/// Frame 1 has no hand, so that the drawing measures true there.
Clip outline(const Guide& guide)
{
    const int tracing = std::max(60, int(guide.length() / handSpeed));
    Clip clip(handDelay + tracing + handRest);
    clip.add(guide.dashed());
    clip.add(widgets::hand().scaled(0.36))
        .deaf()
        .during(handDelay - 10, handDelay + tracing + 10)
        .move(handDelay - 10, handDelay, moves::fadeIn())
        .move(handDelay + tracing, handDelay + tracing + 10, moves::fadeOut())
        .move(handDelay, handDelay + tracing, [guide](double t) {
            const Point finger = guide.pointAt(t);
            return Pose{.x = finger.x, .y = finger.y};
        });
    return clip;
}

Clip part(const Guide& guide, Point origin)
{
    Clip area;
    area.add(touchArea(box(guide.path().bounds().grown(reach).intersected(sheet))));
    area.add("outline", outline(guide)).stopped();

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
    clip.add(place.scaled(1.01 * screenHeight / scenery::frame.height).at(screenCentre))
        .from(2)
        .move(2, sceneFadeFrames, moves::fadeIn());
    if (drawing.castsShadow)
        clip.add(widgets::groundShadow(420)).at(foot).from(2).loop([move = drawing.dance.move](double t) {
            return Pose{.x = move(t).x};
        });
}

} // namespace

Clip character(const Drawing& drawing)
{
    Clip clip(finaleFrames);
    clip.add(touchArea(box(sheet))).deaf();
    addScene(clip, drawing);
    for (std::size_t index : stackingOf(drawing)) {
        const Step& step = drawing.steps[index];
        const std::string number = std::to_string(index + 1);
        const Guide guide = guideOf(drawing, index);
        // The lesson frames a part by its origin.
        const Point origin = guide.path().bounds().centre();
        const Move move = following(step.joint, drawing.dance, origin);
        clip.add("colour_" + number, colourOf(step).at(-origin)).at(origin).loop(move);
        clip.add("part_" + number, part(guide, origin)).at(origin).loop(move);
        if (const Clip eyes = blinkingEyes(step, origin); !eyes.bounds().isNull())
            clip.add("eyes_" + number, eyes).at(origin).loop(move);
    }
    clip.label(40, "DS_" + drawing.name).label(340, drawing.noise).label(480, "CSE_Cheerkids1");

    const Rect bounds = clip.bounds();
    if (bounds.width > sheet.width + 1 || bounds.height > sheet.height + 1)
        throw std::runtime_error(drawing.name + " reaches beyond its sheet");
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
