#include "tests/players/MoonPlayer.h"

#include "shell/shared/Global.h"
#include "tests/players/Looks.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/Player.h"

#include <algorithm>
#include <map>

namespace pipkinvale {
namespace {

/// Well inside the screen, so that it is still there when the finger comes down.
ClipPtr starInView()
{
    const auto stars = Child::seeAll([](const ClipPtr& clip) {
        const Point centre = clip->stageBounds().centre();
        return clip->name().starts_with("star") && centre.x > 0.1 * Global::width() && centre.x < 0.9 * Global::width();
    });
    return stars.empty() ? nullptr : stars.back();
}

/// A rock of the set that shows, in the panel.
ClipPtr rockInPanel()
{
    const auto rocks = Child::seeAll([](const ClipPtr& clip) {
        const ClipPtr set = clip->parent() ? clip->parent()->asClip() : nullptr;
        return clip->name().starts_with("o") && set && set->name().starts_with("set");
    });
    return rocks.empty() ? nullptr : rocks.front();
}

/// The cart whose colour is nearest the rock's, as the child matches a grey rock with the grey cart.
ClipPtr cartFor(const ClipPtr& rock)
{
    const auto carts = Child::seeAll([](const ClipPtr& clip) { return clip->name().ends_with("target"); });
    if (carts.empty())
        throw Stuck("There is no cart for " + rock->name());
    const Color colour = commonestColour(rock);
    return *std::ranges::min_element(
        carts, {}, [colour](const ClipPtr& cart) { return colourDifference(commonestColour(cart), colour); });
}

/// Whether the monster wears something of the same colours already.
bool wearsLike(const ClipPtr& monster, const ClipPtr& piece)
{
    return std::ranges::any_of(monster->clips(), [&piece](const ClipPtr& part) {
        return part->isShowing() && colourLikeness(piece, part) > 0.6;
    });
}

/// Picks the piece up, looks at it in the hand, and takes it to the monster that wears nothing like it.
void carryToMonster(Child& child, const ClipPtr& piece, const std::vector<ClipPtr>& monsters)
{
    const Point grip = child.press(piece), home = piece->stageBounds().centre();
    child.slideTo(grip + Point{0, -0.05 * Global::height()});
    const auto bare =
        std::ranges::find_if(monsters, [&piece](const ClipPtr& monster) { return !wearsLike(monster, piece); });
    const ClipPtr onto = bare == monsters.end() ? monsters.front() : *bare;
    child.slideTo(onto->stageBounds().centre() + grip - home);
    child.lift();
    child.wait(300ms);
}

/// The options that show in the column beside the flag's categories, from the top down.
std::vector<ClipPtr> optionsInColumn()
{
    const ClipPtr column = Child::see("ObjCont");
    const Rect box = column->stageBounds();
    auto options = Child::seeAll([&](const ClipPtr& clip) {
        return clip != column && clip->parent() == column->parent() && box.contains(clip->stageBounds().centre());
    });
    std::ranges::sort(options, {}, [](const ClipPtr& option) { return option->stageBounds().centre().y; });
    return options;
}

} // namespace

void countRocks(Child& child, const std::string& moment)
{
    child.wait(500ms);
    child.admire(moment);
    while (!Child::see("confity")) {
        child.waitFor("a rock", [] { return rockInPanel() || Child::see("confity"); });
        if (const ClipPtr rock = rockInPanel())
            child.drag(rock, cartFor(rock));
        child.wait(300ms);
    }
    child.admire(moment + "-done");
}

void copyLights(Child& child)
{
    const ClipPtr panel = Child::see("AllObject");
    std::map<ClipPtr, double> dark;
    for (const ClipPtr& clip : panel->clips())
        if (clip->isShowing())
            dark[clip] = lightness(clip);
    // A light that comes on grows much lighter than it was at the start, when all were out.
    const auto isLit = [&dark](const ClipPtr& lamp) { return lightness(lamp) > dark.at(lamp) + 40; };
    std::map<ClipPtr, bool> wasLit;
    for (int round = 1; round <= 2; ++round) {
        for (const auto& [lamp, _] : dark)
            wasLit[lamp] = isLit(lamp);
        std::vector<ClipPtr> order;
        child.waitFor("three lights to come on and go out", [&] {
            for (const auto& [lamp, _] : dark) {
                const bool lit = isLit(lamp);
                if (lit && !wasLit[lamp])
                    order.push_back(lamp);
                wasLit[lamp] = lit;
            }
            return order.size() == 3 && std::ranges::none_of(order, isLit);
        });
        child.admire("lights" + std::to_string(round));
        for (const ClipPtr& lamp : order)
            child.tap(lamp);
    }
}

void dressMonsters(Child& child)
{
    child.wait(500ms);
    child.admire("wardrobe");
    const ClipPtr dressup = Child::see("dressup");
    const std::vector monsters{dressup->child("monster1"), dressup->child("monster2")};
    for (const ClipPtr& piece : dressup->clips("drag_"))
        carryToMonster(child, piece, monsters);
    if (std::ranges::any_of(dressup->clips("drag_"), [](const ClipPtr& piece) { return piece->isShowing(); }))
        throw Stuck("Some piece fits neither monster");
    child.admire("dressed");
}

void designFlag(Child& child, const std::array<int, 4>& choices)
{
    child.wait(600ms);
    child.admire("flag");
    for (int category = 1; category <= 4; ++category) {
        const int choice = choices[std::size_t(category - 1)];
        if (choice == 0)
            continue;
        child.tap("obj" + std::to_string(category));
        // The options pop in a moment after their column has come to rest.
        Rect column;
        child.waitFor("the column of options to come to rest", [&column] {
            const Rect now = Child::see("ObjCont")->stageBounds();
            return std::exchange(column, now) == now;
        });
        child.wait(400ms);
        const std::vector<ClipPtr> options = optionsInColumn();
        if (std::size_t(choice) > options.size())
            throw Stuck("The flag's category " + std::to_string(category) + " offers no option " +
                        std::to_string(choice));
        child.tap(options[std::size_t(choice - 1)]);
    }
    child.admire("flag-done");
    child.tap("rightSign");
}

void collectStars(Child& child, int count)
{
    for (int star = 0; star < count; ++star) {
        // The last star brings the confetti a moment after it reaches the bar.
        child.waitFor("a star in view", [] { return starInView() != nullptr || Child::see("confity") != nullptr; });
        if (!starInView())
            return;
        child.tap(starInView());
        // The flight to the bar takes a fifth of a second.
        child.wait(300ms);
    }
}

StoryGame flagDesign(const std::array<int, 4>& choices)
{
    return {"shapeCont", [choices](Child& child) { designFlag(child, choices); }};
}

void playMoonStory(Child& child)
{
    int counted = 0;
    playStory(child, {{"dressup", dressMonsters},
                      {"AllObject", copyLights},
                      {"cmpBar",
                       [](Child& child) {
                           collectStars(child, 2);
                           child.admire("stars");
                           while (!Child::see("confity"))
                               collectStars(child, 1);
                           child.admire("stars-done");
                       }},
                      flagDesign({3, 4, 4, 1}),
                      {"mainMovieClip",
                       [&counted](Child& child) { countRocks(child, counted++ == 0 ? "rocks" : "more-rocks"); }}});
}

namespace {

const Player player{{"Lunaroam_Game"}, [](Child& child, const ButtonRecord&) { playMoonStory(child); }};

} // namespace
} // namespace pipkinvale
