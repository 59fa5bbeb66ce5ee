#include "tests/players/BeltPlayer.h"

#include "platform/render/Image.h"
#include "shell/shared/Global.h"
#include "tests/players/Looks.h"
#include "tests/support/Player.h"

#include <ranges>
#include <set>

namespace pipkinvale {
namespace {

bool skipShows()
{
    return Child::see("btnMove") != nullptr;
}

double area(const ClipPtr& clip)
{
    const Rect box = clip->stageBounds();
    return box.width * box.height;
}

/// What a panel shows: the things that answer a touch, and the pictures that stand still.
struct View {
    std::vector<ClipPtr> things, pictures;
};

View lookAt(const ClipPtr& panel)
{
    View view;
    for (const ClipPtr& clip : panel->clips())
        if (clip->isShowing() && area(clip) > 0 && area(clip) < area(panel) / 4)
            (Child::reach(clip) ? view.things : view.pictures).push_back(clip);
    return view;
}

double largest(const std::vector<ClipPtr>& clips)
{
    double most = 0;
    for (const ClipPtr& clip : clips)
        most = std::max(most, area(clip));
    return most;
}

bool sameSize(const ClipPtr& one, const ClipPtr& other)
{
    const Rect a = one->stageBounds(), b = other->stageBounds();
    return std::abs(a.width - b.width) < 0.05 * a.width && std::abs(a.height - b.height) < 0.05 * a.height;
}

bool isDone()
{
    return !skipShows();
}

/// What the node shows within a box of the stage, drawn into a small square.
Image seenWithin(const NodePtr& node, const Rect& onStage)
{
    constexpr int side = 32;
    const Rect box =
        Rect::between(node->fromStage(onStage.topLeft()), node->fromStage({onStage.right(), onStage.bottom()}));
    const Matrix view = Matrix::scaling(side / box.width, side / box.height) * Matrix::translation({-box.x, -box.y});
    return Image::capture(*node, side, side, view, Color{0, 0, 0, 0});
}

/// How alike in colour the piece is to the faint picture where the place lies, from 0 to 1, as a child looks from
/// the piece to the picture that it makes.
double pictureLikeness(const ClipPtr& piece, const ClipPtr& place, const ClipPtr& faint)
{
    const Image held = seenWithin(piece, piece->stageBounds()), under = seenWithin(faint, place->stageBounds());
    double difference = 0, compared = 0;
    for (int y = 0; y < held.height(); ++y)
        for (int x = 0; x < held.width(); ++x)
            if (held.pixel(x, y).alpha > 127 && under.pixel(x, y).alpha > 20) {
                difference += colourDifference(held.pixel(x, y), under.pixel(x, y));
                ++compared;
            }
    return compared > 0 ? 1 - difference / compared / 765 : 0;
}

/// How much the place looks like the piece's: alike in shape both ways, alike in its marks, and in colour to the
/// faint picture where there is one.
double placeLikeness(const ClipPtr& piece, const ClipPtr& place, const ClipPtr& faint)
{
    return likeness(piece, place) * likeness(place, piece) + 0.2 * markLikeness(piece, place) +
           (faint ? pictureLikeness(piece, place, faint) : 0);
}

/// Carries the piece onto the place. Returns whether it follows the finger: what stays put under it is no piece,
/// as a basket is not.
bool carry(Child& child, const ClipPtr& piece, const ClipPtr& place)
{
    const Point home = piece->stageBounds().centre();
    const Point grip = child.press(piece), onto = place->stageBounds().centre() + grip - home;
    child.slideTo(lerp(grip, onto, 0.5));
    const bool follows = !staysAt(piece, home);
    child.slideTo(onto);
    child.lift();
    child.wait(600ms);
    return follows;
}

/// Whether the piece went in, or stays on a place, rather than coming back.
bool isKept(const ClipPtr& piece, Point home)
{
    return !piece->isShowing() || !staysAt(piece, home);
}

/// How well a place suits a piece, as the child sees it: the highest is its own.
using Suiting = std::function<double(const ClipPtr& piece, const ClipPtr& place)>;

/// The place that suits the piece least, among those where it would lie clear of the one that suits it best, or
/// null where there is none.
ClipPtr unlikeliest(const ClipPtr& piece, const ClipPtr& best, const std::vector<ClipPtr>& places, const Suiting& suits)
{
    const Rect own = best->stageBounds(), held = piece->stageBounds();
    ClipPtr worst;
    for (const ClipPtr& place : places) {
        const Rect there = Rect::around(place->stageBounds().centre(), held.width, held.height);
        if (place != best && !there.intersects(own) && (!worst || suits(piece, place) < suits(piece, worst)))
            worst = place;
    }
    return worst;
}

/// Carries each piece to the place that suits it best, each place taking one piece. The first piece goes to the
/// place that suits it least first, as a child's first try often does, and has to come back from there. False
/// when the first piece does not follow the finger.
bool fillPlaces(Child& child, const std::vector<ClipPtr>& pieces, std::vector<ClipPtr> places, const Suiting& suits)
{
    for (const ClipPtr& piece : pieces) {
        if (places.empty())
            throw Stuck("No place is left for " + piece->name());
        const ClipPtr place =
            *std::ranges::max_element(places, {}, [&](const ClipPtr& other) { return suits(piece, other); });
        const Point home = piece->stageBounds().centre();
        if (piece == pieces.front()) {
            const ClipPtr wrong = unlikeliest(piece, place, places, suits);
            if (wrong && !carry(child, piece, wrong))
                return false;
            if (wrong && isKept(piece, home))
                throw Stuck(piece->name() + " stayed on " + wrong->name() + ", which looks nothing like it");
        }
        if (!carry(child, piece, place)) {
            if (piece == pieces.front())
                return false;
            throw Stuck(piece->name() + " no longer follows the finger");
        }
        if (!isKept(piece, home))
            throw Stuck(piece->name() + " came back from the place that looks like it, " + place->name());
        if (!piece->isShowing()) {
            std::erase(places, place);
            continue;
        }
        // A piece that fits lies on its own place, which may be a neighbour of the one that it was carried to.
        const Point spot = piece->stageBounds().centre();
        std::erase(places, *std::ranges::min_element(places, {}, [spot](const ClipPtr& filled) {
                       return distance(filled->stageBounds().centre(), spot);
                   }));
    }
    return true;
}

/// Counts what the panel shows, and taps a button with other dots, which gives no success, and then the one with
/// as many.
void tapRightCount(Child& child, const ClipPtr& counted, const std::vector<ClipPtr>& buttons)
{
    const int count = countSmallest(counted);
    const auto right =
        std::ranges::find_if(buttons, [&](const ClipPtr& button) { return countSmallest(button) == count; });
    if (right == buttons.end())
        throw Stuck("No button shows " + std::to_string(count));
    const auto wrong =
        std::ranges::find_if(buttons, [&](const ClipPtr& button) { return countSmallest(button) != count; });
    if (wrong != buttons.end()) {
        child.tap(*wrong);
        if (child.waitUpTo(1s, isDone))
            throw Stuck("A button of " + std::to_string(countSmallest(*wrong)) + " counts " + std::to_string(count));
    }
    child.tap(*right);
}

/// Carries as many things as the sign shows into the largest one, and checks that the panel waits for the last.
void collect(Child& child, const ClipPtr& sign, std::vector<ClipPtr> things)
{
    const int wanted = countSmallest(sign);
    const auto basket = std::ranges::max_element(things, {}, area);
    const ClipPtr into = *basket;
    things.erase(basket);
    if (wanted < 1 || wanted > int(things.size()))
        throw Stuck("The sign asks for " + std::to_string(wanted) + " of " + std::to_string(things.size()));
    for (int carried = 0; carried < wanted; ++carried) {
        if (isDone())
            throw Stuck("The panel was done after " + std::to_string(carried) + " of " + std::to_string(wanted));
        const ClipPtr& thing = things[std::size_t(carried)];
        const Point home = thing->stageBounds().centre();
        if (!carry(child, thing, into) || !isKept(thing, home))
            throw Stuck("The basket keeps no " + thing->name());
    }
}

/// Cards beside the baskets that they go in, both in a row of their own: the ones that follow the finger go into
/// the ones with as many dots as they show things.
void sortIntoBaskets(Child& child, const std::vector<ClipPtr>& things)
{
    std::vector<ClipPtr> one, other;
    for (const ClipPtr& thing : things)
        (sameSize(thing, things.front()) ? one : other).push_back(thing);
    const Suiting sameCount = [](const ClipPtr& card, const ClipPtr& basket) {
        return -std::abs(countSmallest(card) - countSmallest(basket));
    };
    if (!fillPlaces(child, one, other, sameCount) && !fillPlaces(child, other, one, sameCount))
        throw Stuck("Nothing takes the cards");
}

/// Taps the skip button, and the others, until the victory clip of a third success has gone.
void sitOutVictory(Child& child)
{
    if (child.waitUpTo(4s, [] { return Child::see("bgameover") != nullptr; }))
        watchVictory(child);
}

const Player player{{"MagicalNumbers"}, [](Child& child, const ButtonRecord&) {
                        std::set<PanelKind> seen;
                        for (int stop = 1; stop <= 45 && seen.size() < 5; ++stop) {
                            const ClipPtr panel = waitForPanel(child);
                            const PanelKind kind = kindOf(panel);
                            if (stop == 2 || (stop > 4 && seen.contains(kind))) {
                                skip(child);
                                continue;
                            }
                            child.wait(800ms);
                            child.admire(stop == 1 ? "middle" : panel->name());
                            solve(child, panel);
                            seen.insert(kind);
                            sitOutVictory(child);
                        }
                        if (seen.size() < 5)
                            throw Stuck("Some kinds of panel never came");
                    }};

const Player diver{{"ScubaBear"}, [](Child& child, const ButtonRecord&) {
                       child.wait(1s);
                       child.admire("title");
                       child.tap("homeScreen");
                       for (int stop = 1; stop <= 4; ++stop) {
                           const ClipPtr panel = waitForPanel(child);
                           if (stop == 2) {
                               skip(child);
                               continue;
                           }
                           child.wait(800ms);
                           child.admire(stop == 1 ? "middle" : "jigsaw-" + std::to_string(stop));
                           solve(child, panel);
                       }
                   }};

} // namespace

ClipPtr waitForPanel(Child& child)
{
    child.waitFor("the belt to stop at a panel", skipShows, 20s);
    const Point middle = Global::at(0.55, 0.5);
    const auto panels = Child::seeAll(
        [&](const ClipPtr& clip) { return clip->name().starts_with("activity") && clip->hitTestBox(middle); });
    if (panels.empty())
        throw Stuck("The belt stopped at no panel");
    return panels.back();
}

PanelKind kindOf(const ClipPtr& panel)
{
    const auto [things, pictures] = lookAt(panel);
    if (pictures.empty())
        // Cards with the baskets that they go in.
        return PanelKind::Sorting;
    if (pictures.size() == 1)
        // A group to count above a row of buttons alike, or the sign of how many things to gather.
        return things.size() == 3 && std::ranges::all_of(
                                         things, [&](const ClipPtr& thing) { return sameSize(thing, things.front()); })
                   ? PanelKind::Counting
                   : PanelKind::Collecting;
    // The faint picture that the pieces make is larger than any of them; the places for letters are no larger.
    return largest(pictures) > 1.5 * largest(things) ? PanelKind::Jigsaw : PanelKind::Word;
}

void solve(Child& child, const ClipPtr& panel)
{
    const auto [things, pictures] = lookAt(panel);
    switch (kindOf(panel)) {
    case PanelKind::Counting:
        tapRightCount(child, pictures.front(), things);
        break;
    case PanelKind::Collecting:
        collect(child, pictures.front(), things);
        break;
    case PanelKind::Sorting:
        sortIntoBaskets(child, things);
        break;
    default: {
        // The places are no larger than the pieces; the faint picture that they make is.
        std::vector<ClipPtr> places = pictures, faint = pictures;
        std::erase_if(places, [&](const ClipPtr& place) { return area(place) > 1.5 * largest(things); });
        std::erase_if(faint, [&](const ClipPtr& place) { return area(place) <= 1.5 * largest(things); });
        const ClipPtr picture = faint.empty() ? nullptr : faint.front();
        const Suiting looksLike = [&](const ClipPtr& piece, const ClipPtr& place) {
            return placeLikeness(piece, place, picture);
        };
        if (!fillPlaces(child, things, places, looksLike))
            throw Stuck("Some piece fits nowhere on " + panel->name());
    }
    }
    child.waitFor("the skip button to go at the success", isDone, 5s);
    child.wait(600ms);
    child.admire(panel->name() + "-done");
}

void skip(Child& child)
{
    child.tap("btnMove");
    child.waitFor(
        "the belt to move on", [] { return !skipShows(); }, 5s);
}

} // namespace pipkinvale
