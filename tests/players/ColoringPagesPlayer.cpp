/*
 * Plays two drawing games by touch, "FunColoringPages" and "MusicalColoring", and offers the
 * colour, scribble and photo steps as functions for other players. For a coloring page it gathers
 * the drawn shapes from back to front, keeps the white ones, and looks for a point in each that is
 * neither covered nor out of reach of a touch. The strokes made there are then checked by counting
 * lines before and after. Both games end by saving a photo and leaving the page, by the next page
 * in one and by clearing it in the other.
 */
#include "tests/players/ColoringPagesPlayer.h"

#include "GamesAS/kit/Swatches.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Dialogs.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/StrokeLayer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr std::size_t colorsInSight = 5;
constexpr Color white = Color::rgb(0xFFFFFF);

/// The shapes under a node that show, from back to front. Masks and touch areas show nothing.
void collectDrawnShapes(const NodePtr& node, std::vector<NodePtr>& shapes)
{
    // Returning here leaves out everything inside the node as well, since what lies in a hidden
    // clip is hidden too.
    if (!node->isVisible() || node->isMask() || node->alpha() == 0)
        return;
    if (node->kind() == Node::Kind::Shape)
        shapes.push_back(node);
    else if (const ClipPtr clip = node->asClip())
        for (const NodePtr& child : clip->children())
            collectDrawnShapes(child, shapes);
}

/// Whether something of the shape that can be seen lies at the point of the stage.
bool showsAt(const NodePtr& shape, Point onStage)
{
    // The figures are laid out in the shape's own coordinates, so the point is brought there
    // first.
    const Point local = shape->fromStage(onStage);
    return std::ranges::any_of(static_cast<const Shape&>(*shape).data()->figures(), [&](const Figure& figure) {
        // An outline counts as seen, and so does a fill that is not a plain colour. A plain colour
        // counts unless it is fully transparent, so an invisible touch area does not hide what
        // lies beneath.
        const bool seen =
            figure.stroke ||
            (figure.fill && (!std::holds_alternative<Color>(*figure.fill) || std::get<Color>(*figure.fill).alpha > 0));
        return seen && figure.covers(local);
    });
}

bool isWhite(const NodePtr& shape)
{
    // A tinted shape is ruled out, because its white fill would show in another colour.
    return shape->tint().amount == 0 &&
           std::ranges::any_of(static_cast<const Shape&>(*shape).data()->figures(),
                               [](const Figure& figure) { return figure.fill && figure.fill == Paint{white}; });
}

/// With the finger down at the start.
void scribbleOnward(Child& child, Point start, double reach)
{
    const double step = 0.022 * stage().size().height;
    double side = reach;
    // Each slide crosses to the other side while moving down half a step, which makes a zigzag. On
    // a stage 1000 high a step is 22, so a reach of 60 goes from -60 to 50 in 11 slides of 11
    // apart.
    for (double y = -reach; y <= reach; y += step / 2, side = -side)
        child.slideTo(start + Point{side, y}, 50ms);
    child.lift();
}

/// Nearest the middle of the shape first, a point where it is what shows, and where a touch lands on the page.
std::optional<Point> spotOf(const ClipPtr& page, const std::vector<NodePtr>& shapes, std::size_t index)
{
    constexpr int probes = 9;
    // Cut to the screen, so that no probe falls where a finger cannot go.
    const Rect box = shapes[index]->stageBounds().intersected(stage().screen());
    std::vector<Point> points;
    // Probes sit in the middle of a 9 by 9 grid's cells: across a box 90 wide they lie at 5, 15
    // and so on up to 85, never on the edge.
    for (int row = 0; row < probes; ++row)
        for (int column = 0; column < probes; ++column)
            points.push_back({box.x + box.width * (column + 0.5) / probes, box.y + box.height * (row + 0.5) / probes});
    std::ranges::stable_sort(points, {}, [&](Point point) { return distance(point, box.centre()); });
    for (const Point point : points) {
        // Shapes later in the list are painted over this one, so a point that one of them covers
        // does not show the white.
        const auto above = std::ranges::subrange(shapes.begin() + std::ptrdiff_t(index) + 1, shapes.end());
        if (!showsAt(shapes[index], point) ||
            std::ranges::any_of(above, [&](const NodePtr& shape) { return showsAt(shape, point); }))
            continue;
        // A point can show white and still belong to something else for touches, such as a button
        // outside the page, so the stage is asked what a finger would hit.
        if (const NodePtr touched = stage().nodeAt(point); touched && touched->isInside(*page))
            return point;
    }
    return std::nullopt;
}

void admirePhoto(Child& child, const std::string& camera, Duration untilShown)
{
    savePhoto(child, camera);
    child.wait(untilShown);
    child.admire("saved");
}

void colorPage(Child& child, const ButtonRecord&)
{
    constexpr std::size_t partsToColor = 8;
    child.waitToReach("eraser");
    const ClipPtr page = seeColoringPage();
    const std::vector<BlankArea> areas = blankAreasOn(page);
    const auto linesBefore = linesOn(page);
    for (std::size_t turn = 0; turn < partsToColor; ++turn) {
        tapColor(child, turn + 2);
        // Spreads the eight turns over the page: with 20 areas they take 0, 2, 5, 7, 10, 12, 15
        // and 17. With fewer than eight, some areas are coloured again, and the index still stays
        // below the size.
        scribbleAt(child, areas.at(turn * areas.size() / partsToColor).spot, 130);
    }
    child.admire();
    child.tap("eraser");
    scribbleAt(child, areas.front().spot, 20);
    // Eight colour scribbles and one with the eraser make nine new lines, for the eraser's stroke
    // is counted as a line too.
    if (linesOn(page) != linesBefore + partsToColor + 1)
        throw Stuck("The page does not show every stroke");

    admirePhoto(child, "saveBtn", 3s);
    child.tap("nextBtn");
    // Between pages there may be none to see, so a null result does not count as the next page.
    child.waitFor("the next page", [&] { return seeColoringPage() && seeColoringPage() != page; });
}

void drawTune(Child& child, const ButtonRecord&)
{
    const ClipPtr page = child.waitToReach("page");
    const Size screen = stage().size();
    for (std::size_t turn = 0; turn < 4; ++turn) {
        tapColor(child, turn);
        std::vector<Point> wave;
        // Each wave swings 0.08 of the height about its own middle, at 0.24, 0.39, 0.54 and 0.69.
        // All four swing together, so they stay 0.15 apart and do not cross.
        for (double x = 0.1; x < 0.75; x += 0.0125)
            wave.push_back({x * screen.width, (0.24 + 0.15 * double(turn) + 0.08 * std::sin(x * 22)) * screen.height});
        child.trace(wave);
    }
    child.admire();
    if (linesOn(page) != 4 || mixer().timesPlayed("zz_Games/N") < 20)
        throw Stuck("The strokes did not show and sound");
    admirePhoto(child, "picBtn", 900ms);
    child.tap("clrBtn");
    child.waitFor(
        "a clean page", [&] { return linesOn(page) == 0; }, 1s);
}

const Player pagesPlayer{{"FunColoringPages"}, colorPage};
const Player canvasPlayer{{"MusicalColoring"}, drawTune};

} // namespace

void tapColor(Child& child, std::size_t turn)
{
    const auto colors = Child::seeAll([](const ClipPtr& clip) { return colorOfName(clip->name()).has_value(); });
    // The turn wraps round after five, so turn 7 takes the colour at index 2. Too few colours in
    // sight make at() throw.
    child.tap(colors.at(turn % colorsInSight));
}

ClipPtr seeColoringPage()
{
    // A page is a sheet of areas that show white, each a clip of its own, in ink.
    const auto areasIn = [](const ClipPtr& clip) {
        return std::ranges::count_if(clip->clips(), [](const ClipPtr& inner) {
            std::vector<NodePtr> shapes;
            collectDrawnShapes(inner, shapes);
            return std::ranges::any_of(shapes, isWhite);
        });
    };
    ClipPtr page;
    // A clip must have more than two white areas to count, so a page has at least three. On a tie
    // the clip found first stays, and with no match the result is null.
    std::ptrdiff_t most = 2;
    for (const ClipPtr& clip : Child::seeAll([](const ClipPtr& clip) { return clip->childCount() > 2; }))
        if (const std::ptrdiff_t areas = areasIn(clip); areas > most)
            page = clip, most = areas;
    return page;
}

std::vector<BlankArea> blankAreasOn(const ClipPtr& page)
{
    const double smallest = 0.04 * stage().size().height;
    std::vector<NodePtr> shapes;
    collectDrawnShapes(page, shapes);
    std::vector<BlankArea> areas;
    // Goes by index over the full list, white or not, because spotOf must know which shapes lie
    // above this one.
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const Rect box = shapes[index]->stageBounds();
        // On a stage 1000 high, anything under 40 in width or height is passed over as too small
        // for a finger.
        if (!isWhite(shapes[index]) || box.width < smallest || box.height < smallest)
            continue;
        if (const std::optional<Point> spot = spotOf(page, shapes, index))
            areas.push_back({shapes[index], *spot});
    }
    // Callers may take the first area without asking, since an empty list never gets back to them.
    if (areas.empty())
        throw Stuck("Nothing on the page is left white to colour");
    return areas;
}

std::size_t linesOn(const ClipPtr& clip)
{
    std::size_t lines = 0;
    for (const NodePtr& node : clip->children()) {
        if (const auto layer = std::dynamic_pointer_cast<StrokeLayer>(node))
            lines += layer->lines().size();
        else if (const ClipPtr inner = node->asClip())
            lines += linesOn(inner);
    }
    return lines;
}

void scribbleOn(Child& child, const ClipPtr& surface, double reach)
{
    // The press gives back the point where the finger went down, and the scribble is centred on
    // that.
    scribbleOnward(child, child.press(surface), reach);
}

void scribbleAt(Child& child, Point start, double reach)
{
    child.pressAt(start);
    scribbleOnward(child, start, reach);
}

void takePhoto(Child& child, const std::string& camera)
{
    child.tap(camera);
    // Neither question has to come up. The game's own is answered first, as the device's dialog is
    // looked for after it.
    if (Child::see("requestPopUp")) {
        child.admire("question");
        child.tap("yes");
    }
    if (dialogs().showing())
        child.tap(dialogs().button(PhotoLibrary::allowLabel));
    child.wait(100ms);
}

void savePhoto(Child& child, const std::string& camera)
{
    takePhoto(child, camera);
    const auto saved = [] { return Child::see("savepop") != nullptr; };
    child.waitFor("the saved message", saved, 1s);
}

} // namespace pipkinvale
