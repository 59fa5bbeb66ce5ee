/*
 * Plays "BirthDayParty_Game" by touch: packing a gift, decorating a room, decorating a cake and
 * making a card. The player at the end gives playStory a table that pairs a clip name with the
 * function for that story. Those functions find their targets by name or by look, act through the
 * child, and wait until the screen shows the result before going on. The four helpers after the
 * unnamed namespace hold the waits that the gift, cake and card steps share.
 */
#include "tests/players/BirthdayPlayer.h"

#include "GamesAS/kit/StrokeTool.h"
#include "tests/players/Looks.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/Player.h"

#include <algorithm>

namespace pipkinvale {
namespace {

void packGift(Child& child, const ClipPtr& story)
{
    child.wait(1500ms);
    child.admire("toys");
    child.drag(giftOption(child, 1), story->child("overallView.hitty"));
    confirmGiftTask(child);
    child.tap(giftOption(child, 4));
    confirmGiftTask(child);
    // Called for its wait alone, so that the options have slid out before the ribbons are looked
    // at.
    giftOption(child, 1);
    child.admire("ribbons");
    child.tap(giftOption(child, 2));
    child.wait(1500ms);
    child.admire("gift");
    confirmGiftTask(child);
}

/// The pale shape in the room that looks most like the decoration.
ClipPtr placeFor(const ClipPtr& decoration, const std::vector<ClipPtr>& places)
{
    // The list must not be empty, since the result of max_element is dereferenced. Among equally
    // good matches the first wins.
    return *std::ranges::max_element(places, {},
                                     [&decoration](const ClipPtr& place) { return shapeLikeness(decoration, place); });
}

void decorateRoom(Child& child, const ClipPtr& story)
{
    child.wait(600ms);
    child.admire("bare");
    const ClipPtr room = story->child("fullScene");
    std::vector<ClipPtr> places = room->clips("target");
    for (const std::string name : {"o4", "o1", "o2", "o3", "o5"}) {
        const ClipPtr decoration = room->child("panel." + name), place = placeFor(decoration, places);
        // A pale shape that takes its thing shows it in its own colours.
        const Color ghost = commonestColour(place);
        child.drag(decoration, place);
        // The colour was read before the drag, so a drop that did not take leaves the difference
        // near zero and the wait runs out after a second.
        child.waitFor(
            name + " to be in its place", [&] { return colourDifference(commonestColour(place), ghost) > 60; }, 1s);
        // A filled place leaves the list, so a later decoration cannot be matched to it. The room
        // therefore needs at least as many targets as there are names.
        std::erase(places, place);
        child.wait(300ms);
        if (name == "o2")
            child.admire("room");
    }
}

void decorateCake(Child& child, const ClipPtr& story)
{
    child.wait(600ms);
    child.admire("plain");
    // Categories count from 1 and the array from 0: category 2 takes the second entry, 4, and so
    // taps "o2" and then "o2_4".
    for (int category = 1; category <= 5; ++category)
        chooseForCake(child, category, std::array{6, 4, 3, 2, 3}[std::size_t(category - 1)]);
    const ClipPtr cake = story->child("mainMovieClip.mainTarget");
    // The offset is in the cake's own coordinates, and toStage turns it into the point on the
    // screen where the finger lets go.
    child.drag(Child::see("dragsticker"), cake->toStage({-190, -270}));
    child.waitToReach("o6target", 1s);
    child.admire();
    child.tap("rightSign");
}

void makeCard(Child& child, const ClipPtr& story)
{
    const ClipPtr card = story->child("fullView.greeting");
    openCardList(child, "greetingBtn", "greeting3");
    child.admire("designs");
    const Glance plain = glanceAt(card);
    child.tap("greeting3");
    child.waitFor(
        "the design to change", [&] { return looksChanged(card, plain); }, 1s);

    openCardList(child, "stickerBtn", "sticker0");
    child.drag(Child::see("sticker0"), card->toStage({130, -60}));
    child.drag(Child::see("sticker1"), card->toStage({60, -30}));
    // This sticker is waited for after the drops above, then moved on to another spot of the card.
    child.drag(child.waitToReach("dragsticker1_0", 1s), card->toStage({-150, 30}));
    child.admire("stickers");

    openCardList(child, "colorBtn", "colorpencil2");
    child.tap("colorpencil2");
    child.trace(
        {card->toStage({-70, -20}), card->toStage({-30, -80}), card->toStage({10, -20}), card->toStage({50, -80})});
    child.waitFor(
        "a line on the card", [&] { return !strokesOn(card)->lines().empty(); }, 1s);
    child.admire("card");
    child.tap("rightSign");
}

const Player player{{"BirthDayParty_Game"}, [](Child& child, const ButtonRecord&) {
                        playStory(child, {{"subPanel", packGift},
                                          {"fullScene", decorateRoom},
                                          {"fullView", makeCard},
                                          {"mainMovieClip", decorateCake}});
                    }};

} // namespace

ClipPtr giftOption(Child& child, int number)
{
    child.wait(1100ms);
    return Child::see("subPanel")->child("o" + std::to_string(number));
}

void confirmGiftTask(Child& child)
{
    child.waitFor(
        "the tick to light up", [] { return Child::see("tapHand1") != nullptr; }, 3s);
    child.tap("rightSign");
}

void chooseForCake(Child& child, int category, int option)
{
    const std::string name = "o" + std::to_string(category);
    child.tap(name);
    child.wait(800ms);
    const ClipPtr layer = Child::see(name + "target");
    // Taken after the category has opened but before the option is tapped, so the only change
    // waited for is the one the option makes.
    const Glance before = glanceAt(layer);
    child.tap(name + "_" + std::to_string(option));
    child.waitFor(
        "the cake to change", [&] { return looksChanged(layer, before); }, 1s);
}

void openCardList(Child& child, const std::string& button, const std::string& entry)
{
    child.tap(button);
    child.waitToReach(entry, 2s);
}

} // namespace pipkinvale
