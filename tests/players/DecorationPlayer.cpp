/*
 * Plays decorating games from the first tap to the photo. In some, openCategory brings up a panel
 * and placeItem drags the item itself off it; in others, openPalette opens a sub-panel and
 * placeSticker carries out a copy while the item stays behind. Target points are given as
 * fractions of a box or of the screen, so they follow the size of what is shown. A choice is
 * judged by a glance taken before it and a comparison afterwards, and a result that fails to show
 * throws Stuck.
 */
#include "tests/players/DecorationPlayer.h"

#include "tests/players/ColoringPagesPlayer.h"
#include "tests/players/Looks.h"
#include "tests/support/Player.h"

#include <algorithm>
#include <array>

namespace pipkinvale {
namespace {

/// At these fractions of the tree's box: high on the middle of its branches, and at its tip.
Point onBranches(const ClipPtr& tree, double across, double down)
{
    const Rect box = tree->stageBounds();
    return {box.x + across * box.width, box.y + down * box.height};
}

// Finds the piece being worked on, which in the monster and cake games also bears a name that
// starts with "tree". The ones still offered in "treecontainer" are passed over, and the last
// match wins. Gives null while there is none, so callers wait for it or test it.
ClipPtr seeTree()
{
    const auto trees = Child::seeAll([](const ClipPtr& clip) {
        return clip->name().starts_with("tree") && clip->parent()->name() != "treecontainer" && clip->find("leaves1");
    });
    return trees.empty() ? nullptr : trees.back();
}

/// Shows off the work, photographs it and waits for the saved message to come and go.
void photograph(Child& child)
{
    child.admire();
    savePhoto(child, "savebtn");
    child.wait(3s);
    child.admire("saved");
}

/// Moves a sticker that was placed into the dustbin that comes out meanwhile, and waits until it has gone.
void throwAway(Child& child, const ClipPtr& sticker)
{
    child.press(sticker);
    child.wait(600ms);
    // The sticker is still held here: the bin is looked for between the press and the lift,
    // because it comes out only while a sticker is being moved.
    child.slideTo(child.waitToReach("dustbin1")->child("dustbinHit")->stageBounds().centre());
    child.lift();
    const Rect screen{0, 0, stage().size().width, stage().size().height};
    // Either ending counts, a sticker that is hidden or one whose box has left the screen
    // altogether.
    child.waitFor(
        "the sticker to go into the bin",
        [&] { return !sticker->isVisible() || !sticker->stageBounds().intersects(screen); }, 1s);
    child.wait(1s);
}

/// Presses the entry, and carries what comes out of it by its middle to the spot: the child steers the sticker, not
/// the finger, whatever distance the game keeps between them.
ClipPtr carryOut(Child& child, const ClipPtr& entry, Point spot, const std::function<ClipPtr()>& carried)
{
    const Point finger = child.press(entry);
    child.wait(100ms);
    const ClipPtr copy = carried();
    // Lifts before throwing, so that the finger is not left pressed on the entry.
    if (!copy) {
        child.lift();
        throw Stuck("Nothing came out of " + entry->name());
    }
    // Shifts the target by the gap between finger and copy. With the finger at (100, 200), the
    // copy's middle at (100, 150) and the spot at (400, 300), the finger goes to (400, 350) and
    // the middle lands on the spot.
    child.slideTo(spot + finger - copy->stageBounds().centre());
    child.lift();
    return copy;
}

/// A sticker to take from an item of a sub-panel, and where to put it.
struct Placing {
    std::string panel;
    std::string item;
    Point spot;
};

/// Opens each sub-panel as its turn comes, and returns the copies that stayed.
std::vector<ClipPtr> placeStickers(Child& child, const std::vector<Placing>& placings)
{
    std::vector<ClipPtr> placed;
    std::string open;
    for (const Placing& placing : placings) {
        // Exchange hands back the panel that was open and records the new one, so neighbours in
        // the same panel share one opening: o1, o1, o2, o3 opens three panels. Keep placings of
        // one panel together to avoid needless taps.
        if (std::exchange(open, placing.panel) != placing.panel)
            openPalette(child, placing.panel);
        placed.push_back(placeSticker(child, placing.item, placing.spot));
    }
    child.wait(500ms);
    return placed;
}

void dressTree(Child& child, const ButtonRecord&)
{
    child.waitFor("the swipe hint", [] { return Child::see("dragHand") != nullptr; });
    child.admire("trees");
    child.tap(child.waitToReach("tree2"));
    child.waitFor("the tree to dress", [] { return seeTree() != nullptr; });
    child.waitToReach("shape5");
    const ClipPtr tree = seeTree();
    child.waitUntilStill(tree);

    openCategory(child, 2);
    // Each call looks at the panel afresh and takes its first item, so the three points receive
    // three different items once the earlier ones have left the panel.
    for (const auto& [across, down] : {std::pair{0.4, 0.55}, {0.62, 0.62}, {0.5, 0.35}})
        placeItem(child, 2, onBranches(tree, across, down));
    openCategory(child, 1);
    const ClipPtr star = placeItem(child, 1, onBranches(tree, 0.5, 0.06));
    openCategory(child, 5);
    placeItem(child, 5, onBranches(tree, 0.35, 0.72));
    // Kept so that it can be taken off the tree again further down; the gift placed just before it
    // stays.
    const ClipPtr stray = placeItem(child, 5, onBranches(tree, 0.66, 0.74));
    openCategory(child, 3);
    placeItem(child, 3, onBranches(tree, 0.45, 0.45));

    // A gift taken off the tree and let go on the floor falls away.
    child.drag(stray, Point{0.08 * stage().size().width, 0.5 * stage().size().height});
    child.waitFor(
        "the gift to fall away", [&] { return !stray->isVisible(); }, 2s);

    openCategory(child, 4);
    child.tap(child.waitToReach("shape4_3_1"));
    child.waitFor(
        "the lights to shine", [&] { return tree->child("lights")->isVisible(); }, 1s);
    // Checked only now, after the other categories have been opened and used, so the star must
    // have outlasted all of that. It has to touch the tree as well as be visible.
    if (!star->isVisible() || !star->hitTestObject(*tree))
        throw Stuck("The star did not stay on the tree");
    photograph(child);
    child.tap("btnhome2");
    child.waitToReach("treecontainer");
}

const Player treePlayer{{"ChristmasTreeDecoration"}, dressTree};

void buildHouse(Child& child, const ButtonRecord&)
{
    const ClipPtr house = child.waitToReach("mainObj");
    child.waitUntilStill(child.waitToReach("o4"));
    const Rect front = house->stageBounds();

    // The walls, a window and the roof, each as it looked before the child chose another.
    const ClipPtr walls = house->child("o4target"), window = house->child("o6target1"), roof = house->child("o7target");
    openPalette(child, "o4");
    // Each glance is taken with the sub-panel already open and nothing chosen from it yet, so the
    // later difference comes from the choice.
    const Glance bareWalls = glanceAt(walls);
    child.tap(child.waitToReach("item_3"));
    openPalette(child, "o6");
    const Glance bareWindow = glanceAt(window);
    // The window is dragged rather than tapped, and what comes out of "o6_2" is the clip named
    // "o6_22".
    carryOut(child, child.waitToReach("o6_2"), window->stageBounds().centre(), [] { return Child::see("o6_22"); });
    openPalette(child, "o7");
    const Glance bareRoof = glanceAt(roof);
    child.tap(child.waitToReach("item_4"));
    child.wait(300ms);
    // The three parts are compared together at the end, so a later choice that put an earlier part
    // back to its bare look would be noticed too.
    if (!looksChanged(walls, bareWalls) || !looksChanged(window, bareWindow) || !looksChanged(roof, bareRoof))
        throw Stuck("The house did not change as it was told");

    // On the grass in front of the house, and a tree beside it, all within the screen.
    const double ground = front.bottom() - 0.12 * front.height;
    // Stands a little left of the house but never nearer to the screen's edge than 8% of its
    // width. For a house at x = 60 that is 600 wide on a stage of 1000, the choice is between 30
    // and 80, and 80 wins.
    const double beside = std::max(front.x - 0.05 * front.width, 0.08 * stage().size().width);
    const auto placed = placeStickers(child, {{"o1", "o1_1", {front.x + 0.15 * front.width, ground}},
                                              {"o1", "o1_2", {front.x + 0.85 * front.width, ground}},
                                              {"o2", "o2_1", {front.x + 0.32 * front.width, ground}},
                                              {"o3", "o3_3", {beside, front.bottom() - 0.4 * front.height}}});
    // The first placing, "o1_1" at the left of the grass, is the one given up; the photo shows the
    // other three.
    throwAway(child, placed.front());
    photograph(child);
}

const Player housePlayer{{"HouseBuilder"}, buildHouse};

// Needs the category to be open, since it searches only what stands in the panel. The closing "_"
// of the stem keeps stack 1 from matching stack 10, and the first match in the stack is taken.
ClipPtr seeItem(int category, int stack)
{
    const std::string stem = "shape" + std::to_string(category) + "_" + std::to_string(stack) + "_";
    for (const ClipPtr& item : seeItemsOf(category))
        if (item->name().starts_with(stem))
            return item;
    throw Stuck("No item " + stem + " in the panel");
}

void buildMonster(Child& child, const ButtonRecord&)
{
    child.waitUntilStill(child.waitToReach("shape5"));
    const ClipPtr monster = seeTree();
    if (!monster)
        throw Stuck("No monster to build");
    child.waitUntilStill(monster);

    openCategory(child, 1);
    // Eyes are white with dark middles; a mouth is dark inside.
    std::vector<ClipPtr> faces = seeItemsOf(1);
    if (faces.size() < 2)
        throw Stuck("No eyes and mouth to choose from");
    // Sorts from lightest to darkest, so the front is taken for the eyes and the back for the
    // mouth. With at least two faces, as checked above, the two are different clips.
    std::ranges::sort(faces, std::greater{}, [](const ClipPtr& face) { return lightness(face); });
    const ClipPtr eyes = faces.front(), mouth = faces.back();
    child.drag(eyes, onBranches(monster, 0.5, 0.38));
    child.drag(mouth, onBranches(monster, 0.5, 0.58));
    child.wait(400ms);
    openCategory(child, 5);
    child.drag(seeItem(5, 2), onBranches(monster, 0.5, 0.4));
    openCategory(child, 2);
    child.drag(seeItem(2, 1), onBranches(monster, 0.35, 0.7));
    child.drag(seeItem(2, 2), onBranches(monster, 0.62, 0.72));
    openCategory(child, 4);
    child.tap(child.waitToReach("shape4_5_1"));
    child.waitFor(
        "the crown", [&] { return monster->child("lights")->isVisible(); }, 1s);
    openCategory(child, 3);
    const ClipPtr food = seeItem(3, 1);
    // Taken just before the food is dragged, when the mouth already sits on the monster, so that
    // only the chewing can make the difference.
    const Glance resting = glanceAt(mouth);
    child.drag(food, mouth);
    child.waitFor(
        "the mouth to chew", [&] { return looksChanged(mouth, resting); }, 1s);
    child.wait(300ms);
    // Eyes that had fallen back would lie over the item panel again, so touching the panel means
    // that they did not hold.
    if (eyes->stageBounds().intersects(Child::see("shpContainer")->stageBounds()))
        throw Stuck("The eyes did not stay on the monster");
    child.admire();

    child.tap("rightSign");
    // The monster moves once the work is confirmed, and the photo has to wait until it has come to
    // rest.
    child.waitUntilStill(monster);
    child.wait(1s);
    child.admire("finished");
    takePhoto(child, "savebtn");
    child.waitFor(
        "the preview", [] { return Child::see("PhotoCover") != nullptr; }, 1s);
    // Once the flash has faded.
    child.wait(700ms);
    child.admire("saved");
    child.waitFor(
        "the preview to go", [] { return Child::see("PhotoCover") == nullptr; }, 2s);
}

const Player monsterPlayer{{"MakeYourGrubblingMonster"}, buildMonster};

void decorateCake(Child& child, const ButtonRecord&)
{
    child.waitFor("the swipe hint", [] { return Child::see("dragHand") != nullptr; });
    child.admire("cakes");
    child.tap(child.waitToReach("tree2"));
    child.waitFor("the cake to dress", [] { return seeTree() != nullptr; });
    child.waitUntilStill(child.waitToReach("shape6"));
    const ClipPtr cake = seeTree();
    child.waitUntilStill(cake);

    // Each choice shows on its layer of the cake: the base, the cream and a topping dragged off the panel anywhere.
    const std::array<std::pair<const char*, std::function<void()>>, 3> choices{{
        {"shape1Copy", [&] { child.tap(child.waitToReach("shape1_3_1")); }},
        {"shape2Copy", [&] { child.tap(child.waitToReach("shape2_2_1")); }},
        {"shape3Copy",
         [&] {
             child.drag(child.waitToReach("shape3_4_1"),
                        Point{0.1 * stage().size().width, 0.2 * stage().size().height});
         }},
    }};
    int category = 0;
    for (const auto& [layer, choose] : choices) {
        // The categories are numbered by the order of the array, from 1: "shape1Copy" belongs to
        // category 1 and "shape3Copy" to category 3. A new entry must go where its category falls.
        openCategory(child, ++category);
        const ClipPtr shown = cake->child(layer);
        // A layer that was hidden passes as soon as it is visible, since there was nothing to
        // compare with. One that was already on show must also look different from before.
        const bool wasShowing = shown->isVisible();
        const Glance before = glanceAt(shown);
        choose();
        child.wait(300ms);
        if (!shown->isVisible() || (wasShowing && !looksChanged(shown, before)))
            throw Stuck(std::string("The cake does not show its ") + layer);
    }

    openCategory(child, 4);
    placeItem(child, 4, onBranches(cake, 0.4, 0.1));
    placeItem(child, 4, onBranches(cake, 0.6, 0.1));
    openCategory(child, 5);
    placeItem(child, 5, onBranches(cake, 0.5, 0.25));
    openCategory(child, 6);
    placeItem(child, 6, onBranches(cake, 0.3, 0.55));
    // The last topping is remembered because it is the one thrown away before the photo.
    const ClipPtr sprinkle = placeItem(child, 6, onBranches(cake, 0.7, 0.6));

    throwAway(child, sprinkle);
    photograph(child);
    child.tap("btnhome");
    child.waitToReach("treecontainer");
}

const Player cakePlayer{{"CakeDecoration"}, decorateCake};

Point onScreen(double across, double down)
{
    return {across * stage().size().width, down * stage().size().height};
}

void furnishRoom(Child& child, const ButtonRecord&)
{
    // The palette buttons are on the move at first, and a tap is aimed at where they come to rest.
    child.waitUntilStill(child.waitToReach("o1"));
    // The picture and the clock go on the bare wall in the middle, where no room has a window or a shelf.
    placeStickers(child, {{"o1", "o1_1", onScreen(0.42, 0.3)},
                          {"o3", "o3_1", onScreen(0.3, 0.86)},
                          {"o5", "o5_1", onScreen(0.1, 0.8)},
                          {"o2", "o2_1", onScreen(0.58, 0.22)},
                          {"o7", "o7_1", onScreen(0.52, 0.72)},
                          {"o6", "o6_1", onScreen(0.4, 0.9)}});
    photograph(child);
}

const Player roomPlayer{{"InteriorDecoration"}, furnishRoom};

void makePizza(Child& child, const ButtonRecord&)
{
    const ClipPtr pizza = child.waitToReach("mainObj");
    child.waitUntilStill(child.waitToReach("o5"));
    // A base, another base, and a sauce on the base, each as the pizza looked before it was chosen.
    openPalette(child, "o5");
    Glance before = glanceAt(pizza);
    child.tap(child.waitToReach("o5_3"));
    child.wait(300ms);
    const bool firstBaseShows = looksChanged(pizza, before);
    // A second glance, now of the first base, so the next choice must differ from that base and
    // not merely from the bare pizza.
    before = glanceAt(pizza);
    child.tap(child.waitToReach("o5_2"));
    child.wait(300ms);
    const bool secondBaseShows = looksChanged(pizza, before);
    openPalette(child, "o4");
    // The sauce is judged on its own clip, so a change elsewhere on the pizza cannot pass for it.
    const ClipPtr sauce = pizza->child("shape_2");
    before = glanceAt(sauce);
    child.tap(child.waitToReach("o4_2"));
    child.wait(300ms);
    if (!firstBaseShows || !secondBaseShows || !looksChanged(sauce, before))
        throw Stuck("The pizza does not show the base and the sauce chosen");

    const Rect round = pizza->child("hit")->stageBounds();
    // Fractions of the "hit" area instead of the whole pizza clip. With that area at (200, 100)
    // and 400 wide and high, near(0.3, 0.3) is (320, 220).
    const auto near = [&](double across, double down) {
        return Point{round.x + across * round.width, round.y + down * round.height};
    };
    placeStickers(child, {{"o1", "o1_1", near(0.3, 0.3)},
                          {"o1", "o1_1", near(0.6, 0.4)},
                          {"o1", "o1_2", near(0.45, 0.62)},
                          {"o2", "o2_1", near(0.25, 0.55)},
                          {"o2", "o2_4", near(0.65, 0.65)},
                          {"o3", "o3_1", near(0.5, 0.25)}});
    photograph(child);
}

const Player pizzaPlayer{{"PizzaDecoration"}, makePizza};

} // namespace

void openPalette(Child& child, const std::string& button)
{
    child.tap(child.waitToReach(button));
    child.wait(700ms);
}

// Tells the new copy from older ones by listing the copies before the press and taking the first
// that was not there. When "o1_1" is placed twice, the first copy is on the waiting list the
// second time and is skipped. If nothing new appears, the null makes carryOut throw.
ClipPtr placeSticker(Child& child, const std::string& item, Point spot)
{
    const auto copies = [&] {
        return Child::seeAll([&](const ClipPtr& clip) { return clip->name().starts_with(item + "_"); });
    };
    // Must come before the press, or the new copy would count as an old one.
    const auto waiting = copies();
    const ClipPtr copy = carryOut(child, child.waitToReach(item), spot, [&]() -> ClipPtr {
        for (const ClipPtr& each : copies())
            if (std::ranges::find(waiting, each) == waiting.end())
                return each;
        return nullptr;
    });
    // One that falls back is gone by then.
    child.wait(600ms);
    if (!copy->isVisible())
        throw Stuck("The copy of " + item + " did not stay where it was put");
    return copy;
}

std::vector<ClipPtr> seeItemsOf(int category)
{
    const std::string stem = "shape" + std::to_string(category) + "_";
    const ClipPtr panel = Child::see("shpContainer");
    if (!panel)
        return {};
    const Rect board = panel->stageBounds();
    // An item is ready when it has grown beyond almost nothing and its middle lies within the
    // panel. Items already carried off fail the second test, which is why the next call to
    // placeItem finds a fresh one.
    return Child::seeAll([&](const ClipPtr& clip) {
        return clip->name().starts_with(stem) && !clip->name().ends_with("_tint") && clip->scaleX() > 0.01 &&
               board.contains(clip->stageBounds().centre());
    });
}

void openCategory(Child& child, int category)
{
    const std::string button = "shape" + std::to_string(category);
    // A button that is still sliding would be missed, so it has to be at rest before the tap.
    child.waitUntilStill(child.waitToReach(button));
    child.tap(button);
    // The panel slides in from the edge, and then its items, or the signs of those that are used up, pop up.
    const std::string stem = button + "_";
    // Either signal ends the wait. A category whose items are used up has only "_tint" signs to
    // show, and waiting for items alone would run into the time limit. The signs must touch the
    // panel, so those lying elsewhere do not count.
    child.waitFor(
        "the items of " + button,
        [&] {
            const ClipPtr panel = Child::see("shpContainer");
            return !seeItemsOf(category).empty() || (panel && !Child::seeAll([&](const ClipPtr& clip) {
                                                                   return clip->name().starts_with(stem) &&
                                                                          clip->name().ends_with("_tint") &&
                                                                          clip->hitTestObject(*panel);
                                                               }).empty());
        },
        2s);
    child.waitUntilStill(child.waitToReach("shpContainer"));
    child.wait(400ms);
}

// Call openCategory first, as an empty panel throws. What comes back is the item itself and not a
// copy, so the caller can follow it, drag it again or throw it away.
ClipPtr placeItem(Child& child, int category, Point spot)
{
    const auto items = seeItemsOf(category);
    if (items.empty())
        throw Stuck("No item of category " + std::to_string(category) + " to take");
    const ClipPtr item = items.front();
    child.drag(item, spot);
    child.wait(500ms);
    return item;
}

} // namespace pipkinvale
