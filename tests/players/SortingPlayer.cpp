#include "tests/players/SortingPlayer.h"

#include "tests/players/Looks.h"
#include "tests/support/Player.h"

#include <algorithm>
#include <cctype>

namespace pipkinvale {
namespace {

std::vector<ClipPtr> seeTrayObjects()
{
    return Child::seeAll([](const ClipPtr& clip) {
        return clip->parent() && clip->parent()->name() == "mc" && clip->name().starts_with("o");
    });
}

std::vector<ClipPtr> seeBaskets()
{
    return Child::seeAll([](const ClipPtr& clip) { return clip->nameContains("basket"); });
}

std::vector<ClipPtr> seeOptions()
{
    return Child::seeAll([](const ClipPtr& clip) {
        const std::string& name = clip->name();
        return name.size() > 1 && name[0] == 'o' && std::isdigit(static_cast<unsigned char>(name[1])) &&
               !clip->nameContains("Target");
    });
}

std::vector<ClipPtr> seeTargets()
{
    return Child::seeAll([](const ClipPtr& clip) { return clip->name().ends_with("Target"); });
}

/// Carries the piece onto the places, the most alike first, until one keeps it, as `kept` tells once the piece has
/// been let go. `halfway` runs on the way to the first. Returns the place that kept it, or null when none did.
ClipPtr carryToWhereItFits(Child& child, const ClipPtr& piece, const std::vector<ClipPtr>& places,
                           const std::function<bool()>& kept, const Action& halfway = {})
{
    bool first = true;
    for (const ClipPtr& place : mostAlikeFirst(piece, places)) {
        const Point home = piece->stageBounds().centre();
        const Point grip = child.press(piece), onto = place->stageBounds().centre();
        child.slideTo(lerp(grip, onto, 0.5));
        if (std::exchange(first, false) && halfway)
            halfway();
        child.slideTo(onto);
        child.lift();
        if (child.waitUpTo(2s, kept))
            return place;
        // A piece that does not belong there comes home, and the game listens again once what it shook is still.
        child.waitFor("the piece to come back", [&] { return piece->isShowing() && staysAt(piece, home); });
        child.wait(700ms);
    }
    return nullptr;
}

const Player pairs{{"ShadowMatching", "ProfessionMatching", "SortByCategory_Animals"},
                   [](Child& child, const ButtonRecord&) {
                       for (int round = 1; round <= 2; ++round)
                           matchPairsRound(child);
                   }};

std::vector<ClipPtr> seeContainers(bool objects)
{
    return Child::seeAll([objects](const ClipPtr& clip) {
        return clip->name().starts_with("container") && clip->name().ends_with("_t") == objects;
    });
}

/// Sizes go with sizes, biggest with biggest; tags go by what they show.
void fillContainers(Child& child, bool bySize)
{
    child.waitFor("objects to sort", [] { return !seeContainers(true).empty(); });
    child.wait(600ms);
    child.admire("level");
    std::vector<ClipPtr> objects = seeContainers(true), containers = seeContainers(false);
    const auto bigger = [](const ClipPtr& a, const ClipPtr& b) { return a->width() > b->width(); };
    std::ranges::sort(objects, bigger);
    std::ranges::sort(containers, bigger);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const ClipPtr& object = objects[i];
        if (containers.empty())
            throw Stuck("No container for " + object->name());
        const ClipPtr into =
            bySize ? containers.front() : *std::ranges::min_element(containers, {}, [&](const ClipPtr& container) {
                return colourDifference(commonestColour(object), commonestColour(container->child("tag")));
            });
        const Point grip = child.press(object), onto = into->stageBounds().centre();
        child.slideTo(lerp(grip, onto, 0.5));
        if (i == 1)
            child.admire();
        child.slideTo(onto);
        child.lift();
        child.waitFor(
            "the object to go in", [&] { return !object->isShowing(); }, 3s);
        std::erase(containers, into);
    }
    watchRoundConfetti(child);
}

const Player containers{{"SortObjects"}, [](Child& child, const ButtonRecord& record) {
                            for (int level = 1; level <= 2; ++level)
                                fillContainers(child, record.key.ends_with("Size"));
                        }};

const Player baskets{{"SortByCategory_FruitsVeggies", "SortByShape"}, [](Child& child, const ButtonRecord&) {
                         for (int round = 1; round <= 2; ++round)
                             sortBasketRound(child);
                     }};

} // namespace

void watchRoundConfetti(Child& child, const std::string& moment)
{
    child.waitFor("the confetti", [] { return Child::see("confety") != nullptr; });
    child.wait(800ms);
    child.admire(moment);
    child.waitFor("the confetti to end", [] { return !Child::see("confety"); });
}

void matchPairsRound(Child& child)
{
    child.waitFor("options to drag", [] { return !seeOptions().empty(); });
    // The options and the targets slide in.
    child.wait(1300ms);
    child.admire("pairs");
    for (int made = 0; made < 3; ++made) {
        child.waitFor(
            "the star to end", [] { return !Child::see("star"); }, 5s);
        const std::vector<ClipPtr> options = seeOptions();
        if (options.empty())
            break;
        const ClipPtr option = options.front();
        const auto starred = [] { return Child::see("star") != nullptr; };
        const Action admire = [&child, made] {
            if (made == 1)
                child.admire();
        };
        if (!carryToWhereItFits(child, option, seeTargets(), starred, admire))
            throw Stuck("No target takes " + option->name());
    }
    watchRoundConfetti(child);
}

void sortBasketRound(Child& child)
{
    child.waitFor("objects in the tray", [] { return !seeTrayObjects().empty(); });
    // The tray slides in, and the baskets rise.
    child.wait(1200ms);
    child.admire("tray");
    bool admired = false;
    for (std::vector<ClipPtr> objects = seeTrayObjects(); !objects.empty(); objects = seeTrayObjects()) {
        const ClipPtr& object = objects.front();
        // What a basket shows of its kind: the picture on its front, or the basket itself.
        std::vector<ClipPtr> kinds;
        for (const ClipPtr& basket : seeBaskets()) {
            const ClipPtr shown = basket->find("pictureShown");
            kinds.push_back(shown && shown->isShowing() ? shown : basket);
        }
        const Action admire = [&] {
            if (!std::exchange(admired, true))
                child.admire();
        };
        if (!carryToWhereItFits(
                child, object, kinds, [&] { return !object->isShowing(); }, admire))
            throw Stuck("No basket takes " + object->name());
    }
    watchRoundConfetti(child);
}

} // namespace pipkinvale
