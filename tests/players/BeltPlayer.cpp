#include "tests/players/BeltPlayer.h"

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

/// Carries the piece onto the places, the most alike first, until one keeps it: the piece stays on it or goes in.
/// Returns the place that kept it, or null when none does or the piece does not follow the finger.
ClipPtr carryToPlace(Child& child, const ClipPtr& piece, const std::vector<ClipPtr>& places)
{
    std::vector<std::pair<double, ClipPtr>> tries;
    for (const ClipPtr& place : places)
        tries.emplace_back(likeness(piece, place) + 0.2 * markLikeness(piece, place), place);
    std::ranges::stable_sort(tries, std::greater{}, [](const auto& tried) { return tried.first; });
    for (const ClipPtr& place : tries | std::views::values) {
        if (!Child::reach(piece))
            return nullptr;
        const Point home = piece->stageBounds().centre();
        const Point grip = child.press(piece), onto = place->stageBounds().centre() + grip - home;
        child.slideTo(lerp(grip, onto, 0.5));
        const bool follows = !staysAt(piece, home);
        child.slideTo(onto);
        child.lift();
        // What stays put under the finger is no piece: a basket, say.
        if (!follows)
            return nullptr;
        child.wait(600ms);
        if (!piece->isShowing())
            return place;
        if (!staysAt(piece, home)) {
            // A piece that fits snaps onto its own place, which may be a neighbour of the one it was carried to.
            const Point spot = piece->stageBounds().centre();
            return *std::ranges::min_element(
                places, {}, [spot](const ClipPtr& filled) { return distance(filled->stageBounds().centre(), spot); });
        }
    }
    return nullptr;
}

/// Carries each piece to a place that keeps it, each place taking one piece.
bool fillPlaces(Child& child, const std::vector<ClipPtr>& pieces, std::vector<ClipPtr> places)
{
    for (const ClipPtr& piece : pieces) {
        const ClipPtr kept = carryToPlace(child, piece, places);
        if (!kept)
            return false;
        std::erase(places, kept);
    }
    return true;
}

/// Taps the buttons from left to right until one is the right answer.
void tapUntilRight(Child& child, std::vector<ClipPtr> buttons)
{
    std::ranges::sort(buttons, {}, [](const ClipPtr& button) { return button->stageBounds().x; });
    for (const ClipPtr& button : buttons) {
        child.tap(button);
        if (child.waitUpTo(1s, isDone))
            return;
    }
}

/// Carries the things into the largest one, one by one, until there are enough.
void gather(Child& child, std::vector<ClipPtr> things)
{
    const auto basket = std::ranges::max_element(things, {}, area);
    const ClipPtr into = *basket;
    things.erase(basket);
    for (const ClipPtr& thing : things) {
        // Once there are enough, the rest no longer answer.
        if (isDone() || !Child::reach(thing))
            return;
        if (!carryToPlace(child, thing, {into}))
            throw Stuck("The basket keeps no " + thing->name());
        child.waitUpTo(600ms, isDone);
    }
}

/// Cards beside the baskets that they go in, both in a row of their own: the ones that follow the finger go into
/// the others.
void sortIntoBaskets(Child& child, const std::vector<ClipPtr>& things)
{
    std::vector<ClipPtr> one, other;
    for (const ClipPtr& thing : things)
        (sameSize(thing, things.front()) ? one : other).push_back(thing);
    if (!fillPlaces(child, one, other) && !fillPlaces(child, other, one))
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
        // A row of buttons alike, or cards with the baskets that they go in.
        return std::ranges::all_of(things, [&](const ClipPtr& thing) { return sameSize(thing, things.front()); })
                   ? PanelKind::Counting
                   : PanelKind::Sorting;
    if (pictures.size() == 1)
        // The sign of how many things to gather.
        return PanelKind::Collecting;
    // The faint picture that the pieces make is larger than any of them; the places for letters are no larger.
    return largest(pictures) > 1.5 * largest(things) ? PanelKind::Jigsaw : PanelKind::Word;
}

void solve(Child& child, const ClipPtr& panel)
{
    const auto [things, pictures] = lookAt(panel);
    switch (kindOf(panel)) {
    case PanelKind::Counting:
        tapUntilRight(child, things);
        break;
    case PanelKind::Collecting:
        gather(child, things);
        break;
    case PanelKind::Sorting:
        sortIntoBaskets(child, things);
        break;
    default: {
        std::vector<ClipPtr> places = pictures;
        std::erase_if(places, [&](const ClipPtr& place) { return area(place) > 1.5 * largest(things); });
        if (!fillPlaces(child, things, places))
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
