#include "tests/players/MoonPlayer.h"

#include "shell/shared/Global.h"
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

} // namespace

void countRocks(Child& child, const std::string& moment)
{
    child.wait(500ms);
    child.admire(moment);
    while (!Child::see("confity")) {
        child.waitFor("a rock", [] { return rockInPanel() || Child::see("confity"); });
        if (const ClipPtr rock = rockInPanel())
            child.drag(rock, Child::see(rock->name() + "target"));
        child.wait(300ms);
    }
    child.admire(moment + "-done");
}

void copyLights(Child& child)
{
    const auto lamps = Child::seeAll([](const ClipPtr& clip) {
        const std::string& name = clip->name();
        return clip->parent() && clip->parent()->name() == "AllObject" &&
               (name.starts_with("o") || name.starts_with("nxt"));
    });
    const auto isLit = [](const ClipPtr& lamp) { return lamp->currentFrame() == 2; };
    std::map<ClipPtr, bool> wasLit;
    for (int round = 1; round <= 2; ++round) {
        for (const ClipPtr& lamp : lamps)
            wasLit[lamp] = isLit(lamp);
        std::vector<ClipPtr> order;
        child.waitFor("three lights to come on and go out", [&] {
            for (const ClipPtr& lamp : lamps) {
                if (isLit(lamp) && !wasLit[lamp])
                    order.push_back(lamp);
                wasLit[lamp] = isLit(lamp);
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
    // Each piece goes on one monster and then the other, until one takes it: a monster that wears one already
    // sends the next back.
    for (const ClipPtr& piece : dressup->clips("drag_"))
        for (const char* name : {"monster1", "monster2"})
            if (piece->isShowing())
                child.drag(piece, dressup->child(name));
    if (std::ranges::any_of(dressup->clips("drag_"), [](const ClipPtr& piece) { return piece->isShowing(); }))
        throw Stuck("Some piece fits neither monster");
    child.admire("dressed");
}

void designFlag(Child& child, const std::array<int, 4>& choices)
{
    child.wait(600ms);
    child.admire("flag");
    int colour = 1;
    for (int category = 1; category <= 4; ++category) {
        const int choice = choices[std::size_t(category - 1)];
        if (choice == 0)
            continue;
        child.tap("obj" + std::to_string(category));
        const std::string number = std::to_string(choice);
        child.tap(category == 4 ? "obj2_" + std::to_string(colour) + "_obj4_" + number
                                : "obj" + std::to_string(category) + "_" + number);
        if (category == 2)
            colour = choice;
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

void playMoonStory(Child& child)
{
    playStory(child, {{4, [](Child& child, const ClipPtr&) { countRocks(child); }},
                      {8, [](Child& child, const ClipPtr&) { dressMonsters(child); }},
                      {12, [](Child& child, const ClipPtr&) { copyLights(child); }},
                      {16,
                       [](Child& child, const ClipPtr&) {
                           collectStars(child, 2);
                           child.admire("stars");
                           while (!Child::see("confity"))
                               collectStars(child, 1);
                           child.admire("stars-done");
                       }},
                      {20, [](Child& child, const ClipPtr&) { countRocks(child, "more-rocks"); }},
                      {24, [](Child& child, const ClipPtr&) {
                           designFlag(child, {3, 4, 5, 2});
                       }}});
}

namespace {

const Player player{{"Lunaroam_Game"}, [](Child& child, const ButtonRecord&) { playMoonStory(child); }};

} // namespace
} // namespace pipkinvale
