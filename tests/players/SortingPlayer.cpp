#include "tests/players/SortingPlayer.h"

#include "tests/players/Looks.h"
#include "tests/support/Player.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <ranges>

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

/// Carries the piece onto the place and lets it go there. `halfway` runs on the way.
void carryOnto(Child& child, const ClipPtr& piece, const ClipPtr& place, const Action& halfway)
{
    const Point grip = child.press(piece), onto = place->stageBounds().centre();
    child.slideTo(lerp(grip, onto, 0.5));
    if (halfway)
        halfway();
    child.slideTo(onto);
    child.lift();
}

/// Lets the piece go on the place where the child believes it goes, and fails unless it is kept there, as `kept`
/// tells; `what` names the piece as the child knows it. Given a place where the child believes it does not go, it is
/// first let go there, and fails unless it is refused and comes home.
void sortOnto(Child& child, const ClipPtr& piece, const std::string& what, const ClipPtr& right, const ClipPtr& wrong,
              const std::function<bool()>& kept, const Action& halfway = {})
{
    if (wrong) {
        const Point home = piece->stageBounds().centre();
        carryOnto(child, piece, wrong, halfway);
        child.wait(300ms);
        if (kept())
            throw Stuck(wrong->name() + " kept " + what + ", which does not belong there");
        child.waitFor("the piece to come back", [&] { return piece->isShowing() && staysAt(piece, home); });
        // The game listens again once what it shook is still.
        child.wait(700ms);
    }
    carryOnto(child, piece, right, wrong ? Action{} : halfway);
    if (!child.waitUpTo(2s, kept))
        throw Stuck(right->name() + " did not keep " + what + ", which belongs there");
}

/// What a child knows of fruits and vegetables, by the names it hears for them.
const std::map<std::string, std::string, std::less<>> kindOfThing{
    {"Apple", "fruit"},        {"Banana", "fruit"},     {"Pear", "fruit"},         {"Strawberry", "fruit"},
    {"Grapes", "fruit"},       {"Cherries", "fruit"},   {"Orange", "fruit"},       {"Lemon", "fruit"},
    {"Plum", "fruit"},         {"Watermelon", "fruit"}, {"Carrot", "vegetable"},   {"Broccoli", "vegetable"},
    {"Eggplant", "vegetable"}, {"Corn", "vegetable"},   {"Cucumber", "vegetable"}, {"Potato", "vegetable"},
    {"Onion", "vegetable"},    {"Peas", "vegetable"},   {"Cabbage", "vegetable"},  {"Pumpkin", "vegetable"}};

/// The name of what an object shows, as the game says it when the object is sorted: empty for a toy of no name.
std::string nameOf(const ClipPtr& object)
{
    const ClipPtr picture = object->find("ob");
    return picture && picture->isShowing() ? picture->currentLabel() : std::string{};
}

/// The kind of a thing that the child knows by its name, or empty for one it knows only by how it looks.
std::string kindOf(const ClipPtr& object)
{
    const std::string name = nameOf(object);
    if (name.empty())
        return {};
    const auto known = kindOfThing.find(name);
    if (known == kindOfThing.end())
        throw Stuck("The child does not know whether the " + name + " is a fruit or a vegetable");
    return known->second;
}

/// What a basket shows of its kind: the picture on its front, or the basket itself.
ClipPtr faceOf(const ClipPtr& basket)
{
    const ClipPtr shown = basket->find("pictureShown");
    return shown && shown->isShowing() ? shown : basket;
}

/// The area of the round label on a basket's front, in the basket's own units: the last thing that it draws.
Rect labelOf(const ClipPtr& basket)
{
    const std::vector<NodePtr> parts = basket->children();
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if ((*part)->isVisible())
            return (*part)->bounds();
    return basket->localBounds();
}

/// Which kind each basket takes, for the kinds of the things in the tray that the child knows by name: the basket
/// whose label shares the most colours with the things of a kind is for that kind, as a basket with a red apple on
/// its label is for fruits.
std::map<ClipPtr, std::string> readBaskets(const std::vector<ClipPtr>& baskets, const std::vector<ClipPtr>& objects)
{
    std::map<std::string, std::vector<ClipPtr>> byKind;
    for (const ClipPtr& object : objects)
        if (std::string kind = kindOf(object); !kind.empty())
            byKind[kind].push_back(object);
    std::map<ClipPtr, std::map<std::string, double>> scores;
    for (const ClipPtr& basket : baskets)
        for (const auto& [kind, things] : byKind) {
            double sum = 0;
            for (const ClipPtr& thing : things)
                sum += colourLikeness(thing, basket, labelOf(basket));
            scores[basket][kind] = sum / double(things.size());
        }
    // Each kind to its own basket, the best way round.
    std::vector<ClipPtr> order = baskets;
    std::ranges::sort(order);
    std::map<ClipPtr, std::string> best;
    double bestScore = -1;
    do {
        std::map<ClipPtr, std::string> reading;
        double score = 0;
        auto basket = order.begin();
        for (const auto& kind : byKind | std::views::keys) {
            if (basket == order.end())
                break;
            score += scores[*basket][kind];
            reading[*basket++] = kind;
        }
        if (score > bestScore) {
            bestScore = score;
            best = reading;
        }
    } while (std::ranges::next_permutation(order).found);
    return best;
}

/// The basket of the object's kind for a thing that the child knows by name, or null for one it knows only by how
/// it looks.
ClipPtr basketFor(const ClipPtr& object, const std::map<ClipPtr, std::string>& kindOfBasket)
{
    const std::string kind = kindOf(object);
    if (kind.empty())
        return nullptr;
    for (const auto& [basket, itsKind] : kindOfBasket)
        if (itsKind == kind)
            return basket;
    throw Stuck("No basket shows that it is for the " + nameOf(object));
}

/// A colour as a child tells it: its hue round the wheel in degrees, and how strong and how bright it is, from 0
/// to 1.
struct Tone {
    double hue, strength, brightness;
};

Tone toneOf(Color colour)
{
    const double r = colour.red / 255.0, g = colour.green / 255.0, b = colour.blue / 255.0;
    const double most = std::max({r, g, b}), least = std::min({r, g, b}), range = most - least;
    double hue = 0;
    if (range > 0)
        hue = most == r   ? 60 * std::fmod((g - b) / range + 6, 6)
              : most == g ? 60 * ((b - r) / range + 2)
                          : 60 * ((r - g) / range + 4);
    return {hue, most > 0 ? range / most : 0, most};
}

double toneDifference(Tone one, Tone other)
{
    const double turn = std::abs(one.hue - other.hue);
    // Hue tells colours apart first: a quarter turn round the wheel counts as much as all the strength.
    return std::min(turn, 360 - turn) / 90 + std::abs(one.strength - other.strength) +
           std::abs(one.brightness - other.brightness);
}

/// What a child knows of the colours that it hears named.
const std::map<std::string, Tone, std::less<>> colourNamed{
    {"red", {0, 0.8, 0.9}},     {"orange", {30, 0.85, 0.95}}, {"yellow", {52, 0.8, 0.95}}, {"green", {110, 0.7, 0.8}},
    {"blue", {215, 0.7, 0.85}}, {"purple", {280, 0.5, 0.7}},  {"pink", {335, 0.4, 0.95}},  {"brown", {25, 0.6, 0.45}}};

/// How near the colour of the thing comes to the colour that the target is named for, as the game says it.
double colourMatch(const ClipPtr& thing, const ClipPtr& target)
{
    const auto named = colourNamed.find(target->currentLabel());
    if (named == colourNamed.end())
        throw Stuck("The child does not know the colour " + target->currentLabel());
    return 1 / (1 + toneDifference(toneOf(commonestColour(thing)), named->second));
}

/// What a child knows of what goes with what, by the names it hears: a worker and what the worker works with, an
/// animal and its home.
const std::map<std::string, std::string, std::less<>> toolOfWorker{
    {"firefighter", "fire-engine"}, {"farmer", "tractor"},     {"cook", "cooking"},
    {"health-worker", "ambulance"}, {"man-pilot", "airplane"}, {"man-teacher", "books"}};
const std::map<std::string, std::string, std::less<>> homeOfAnimal{
    {"dog", "kennel"},       {"bird", "birdhouse"}, {"tropical-fish", "fishbowl"},
    {"honeybee", "beehive"}, {"cow", "barn"},       {"frog", "pond"}};

/// A tool onto the worker who works with it, as the game names the worker.
double toolMatch(const ClipPtr& option, const ClipPtr& target)
{
    const auto tool = toolOfWorker.find(target->currentLabel());
    if (tool == toolOfWorker.end())
        throw Stuck("The child does not know what the " + target->currentLabel() + " works with");
    return showsPictureOf(option, tool->second) ? 1 : 0;
}

/// A vegetable onto the crate of the vegetable that the game names.
double vegetableMatch(const ClipPtr& option, const ClipPtr& target)
{
    return showsPictureOf(option, target->currentLabel()) ? 1 : 0;
}

/// An animal onto its home.
double homeMatch(const ClipPtr& option, const ClipPtr& target)
{
    for (const auto& [animal, home] : homeOfAnimal)
        if (showsPictureOf(option, animal))
            return showsPictureOf(target, home) ? 1 : 0;
    throw Stuck("The child does not know the animal of " + option->name());
}

/// How the child sees where an option goes: a picture onto its shadow, a thing onto the pot of its colour, and what
/// it knows goes together by name.
Likeness likenessFor(const ButtonRecord& record)
{
    if (record.key == "ShadowMatching")
        return outlineLikeness;
    if (record.key == "ProfessionMatching_Color")
        return colourMatch;
    if (record.key == "ProfessionMatching_Jobs")
        return toolMatch;
    if (record.key == "ProfessionMatching_Vegetable")
        return vegetableMatch;
    if (record.key == "SortByCategory_Animals")
        return homeMatch;
    return {};
}

const Player pairs{{"ShadowMatching", "ProfessionMatching", "SortByCategory_Animals"},
                   [](Child& child, const ButtonRecord& record) {
                       const Likeness likeness = likenessFor(record);
                       for (int round = 1; round <= 2; ++round)
                           matchPairsRound(child, likeness, round == 1);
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
                             sortBasketRound(child, round == 1);
                     }};

} // namespace

void watchRoundConfetti(Child& child, const std::string& moment)
{
    child.waitFor("the confetti", [] { return Child::see("confety") != nullptr; });
    child.wait(800ms);
    child.admire(moment);
    child.waitFor("the confetti to end", [] { return !Child::see("confety"); });
}

void matchPairsRound(Child& child, const Likeness& likeness, bool tryAWrongDrop)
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
        if (!likeness) {
            if (!carryToWhereItFits(child, option, seeTargets(), starred, admire))
                throw Stuck("No target takes " + option->name());
            continue;
        }
        std::vector<std::pair<double, ClipPtr>> scored;
        for (const ClipPtr& target : seeTargets())
            scored.emplace_back(likeness(option, target), target);
        std::ranges::stable_sort(scored, std::greater{}, [](const auto& entry) { return entry.first; });
        if (scored.empty() || scored.front().first <= 0)
            throw Stuck("No target shows where " + option->name() + " goes");
        const ClipPtr wrong = scored.size() > 1 && std::exchange(tryAWrongDrop, false) ? scored.back().second : nullptr;
        sortOnto(child, option, option->name(), scored.front().second, wrong, starred, admire);
    }
    watchRoundConfetti(child);
}

void sortBasketRound(Child& child, bool tryAWrongDrop)
{
    child.waitFor("objects in the tray", [] { return !seeTrayObjects().empty(); });
    // The tray slides in, and the baskets rise.
    child.wait(1200ms);
    child.admire("tray");
    const std::vector<ClipPtr> baskets = seeBaskets();
    const std::map<ClipPtr, std::string> kindOfBasket = readBaskets(baskets, seeTrayObjects());
    bool admired = false;
    for (std::vector<ClipPtr> objects = seeTrayObjects(); !objects.empty(); objects = seeTrayObjects()) {
        const ClipPtr& object = objects.front();
        const Action admire = [&] {
            if (!std::exchange(admired, true))
                child.admire();
        };
        const auto sorted = [&] { return !object->isShowing(); };
        if (const ClipPtr right = basketFor(object, kindOfBasket)) {
            const ClipPtr wrong =
                std::exchange(tryAWrongDrop, false)
                    ? *std::ranges::find_if(baskets, [&](const ClipPtr& basket) { return basket != right; })
                    : nullptr;
            sortOnto(child, object, "the " + nameOf(object), right, wrong, sorted, admire);
            continue;
        }
        // A toy known by its shape goes to the box whose hole has its outline.
        const ClipPtr right = *std::ranges::max_element(
            baskets, {}, [&](const ClipPtr& basket) { return outlineLikeness(object, faceOf(basket)); });
        const ClipPtr wrong =
            std::exchange(tryAWrongDrop, false)
                ? *std::ranges::find_if(baskets, [&](const ClipPtr& basket) { return basket != right; })
                : nullptr;
        sortOnto(child, object, object->name(), right, wrong, sorted, admire);
    }
    watchRoundConfetti(child);
}

} // namespace pipkinvale
