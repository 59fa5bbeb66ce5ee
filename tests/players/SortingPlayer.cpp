#include "tests/players/SortingPlayer.h"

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
        ClipPtr into = bySize && i < containers.size() ? containers[i] : nullptr;
        for (const ClipPtr& container : containers)
            if (!bySize && container->child("tag")->currentFrame() == object->currentFrame())
                into = container;
        if (!into)
            throw Stuck("No container for " + object->name());
        const Point grip = child.press(object), onto = into->stageBounds().centre();
        child.slideTo(lerp(grip, onto, 0.5));
        if (i == 1)
            child.admire();
        child.slideTo(onto);
        child.lift();
        child.waitFor(
            "the object to go in", [&] { return !object->isShowing(); }, 3s);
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
        const std::vector<ClipPtr> targets = seeTargets();
        const auto target = std::ranges::find_if(
            targets, [&](const ClipPtr& target) { return target->currentFrame() == option->currentFrame(); });
        if (target == targets.end())
            throw Stuck("No target shows the kind of " + option->name());
        const Point grip = child.press(option);
        const Point onto = (*target)->stageBounds().centre();
        child.slideTo(lerp(grip, onto, 0.5));
        if (made == 1)
            child.admire();
        child.slideTo(onto);
        child.lift();
        child.waitFor(
            "the star of the match", [] { return Child::see("star") != nullptr; }, 5s);
    }
    watchRoundConfetti(child);
}

int kindShownBy(const ClipPtr& holder, const std::string& picture)
{
    const ClipPtr shown = holder->find(picture);
    return shown && shown->isVisible() ? shown->currentFrame() : holder->currentFrame();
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
        const std::vector<ClipPtr> baskets = seeBaskets();
        const auto basket = std::ranges::find_if(baskets, [&](const ClipPtr& basket) {
            return kindShownBy(basket, "pictureShown") == object->currentFrame();
        });
        if (basket == baskets.end())
            throw Stuck("No basket shows the kind of " + object->name());
        const Point grip = child.press(object);
        const Point into = (*basket)->stageBounds().centre();
        child.slideTo(lerp(grip, into, 0.5));
        if (!std::exchange(admired, true))
            child.admire();
        child.slideTo(into);
        child.lift();
        child.waitFor(
            "the object to go into its basket", [&] { return !object->isShowing(); }, 3s);
    }
    watchRoundConfetti(child);
}

} // namespace pipkinvale
