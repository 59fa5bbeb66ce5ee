/*
 * Plays the birthday story's four steps, which are packing a gift, decorating the room, choosing a
 * cake and making a card, and checks what the later scenes keep of them. The fixture takes its
 * frame numbers from the story's own table, and openFrame skips straight to a step. Most checks
 * read clip frames, since a choice is shown by the frame its clip stands on. The photo tests also
 * set the library's permission or make file writes fail, and then decode the pictures that were
 * stored.
 */
#include "GamesAS/kit/StrokeTool.h"
#include "GamesAS/stories/birthday/BirthDayParty_Game.h"
#include "GamesAS/stories/birthday/Decoration_Tap_StGm.h"
#include "GamesAS/stories/birthday/MakeGreeting.h"
#include "GamesAS/stories/birthday/birthdayParty.h"
#include "GamesAS/stories/birthday/giftPacking.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/device/Dialogs.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/storage/Files.h"
#include "tests/GamesAS/stories/StoryFrames.h"
#include "tests/players/BirthdayPlayer.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/AppFixture.h"

#include <filesystem>
#include <map>

namespace pipkinvale {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::Pair;

/// Clear of everything on every step.
constexpr Point nowhere{300, 200};

// A clip is marked by a tint, so any amount above zero counts.
bool isMarked(const ClipPtr& clip)
{
    return clip->tint().amount > 0;
}

// The clip has to be on stage, since the result of the search is used without a check.
int frameOf(const std::string& name)
{
    return Child::see(name)->currentFrame();
}

struct Birthday : AppFixture {
    explicit Birthday(TestApp::Setup setup = {}) : AppFixture(std::move(setup)) {}

    void openFrame(int frame)
    {
        app.open("GV_storygames", "BirthDayParty_Game");
        skipStoryTo(child, frame);
    }
    /// The frames of the steps, as the story's own table has them.
    const stories::Story table = stories::BirthDayParty_Game();
    // The frames are read from table, so table has to stay declared above them: members are
    // initialised in the order of their declaration. at(0) throws if a step has no frame in the
    // story.
    const int gift = stories::framesOf<stories::giftPacking>(table).at(0);
    const int room = stories::framesOf<stories::birthdayParty>(table).at(0);
    const int cake = stories::framesOf<stories::Decoration_Tap_StGm>(table).at(0);
    const int card = stories::framesOf<stories::MakeGreeting>(table).at(0);
    /// The closing scene follows the card.
    const int closing = card + 1;
    /// The frames after one step and before another that the story dresses with the child's choices.
    std::vector<int> dressedBetween(int after, int before) const
    {
        std::vector<int> frames;
        for (int frame : stories::framesWhere(table, [](const stories::StoryFrame& row) { return bool(row.dress); }))
            if (after < frame && frame < before)
                frames.push_back(frame);
        return frames;
    }

    void packToy(int number) { child.drag(giftOption(child, number), Child::see("hitty")); }
    void takePhoto()
    {
        child.tap("savebtn");
        child.wait(200ms);
    }
    // Needs at least one saved photo, so the tests check the count or save one before they call
    // it.
    static Image lastPhoto() { return *Image::decode(*files().read({Root::Pictures, photoLibrary().saved().back()})); }
    /// The names that the file save was given, each with the width of the JPEG under it.
    static std::map<std::string, int> savedFiles()
    {
        std::map<std::string, int> found;
        const std::filesystem::path folder = files().folder(Root::Storage) + "/SavedFiles";
        if (std::filesystem::is_directory(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                const auto picture = Image::decode(*files().read({Root::Storage, "SavedFiles/" + name}));
                found[name] = picture ? picture->width() : 0;
            }
        return found;
    }
};

TEST_F(Birthday, AnotherToyEmptiesTheBoxAndTheTickWaitsForThePacking)
{
    openFrame(gift);
    packToy(2);
    // The tick without any paper chosen must not lead on: after two seconds subPanel is still on
    // its first frame and toy 2 is still in the box, which shows it on frame 3.
    child.tap("rightSign");
    child.wait(2s);
    EXPECT_EQ(frameOf("subPanel"), 1);
    EXPECT_EQ(frameOf("box"), 3);
    EXPECT_FALSE(isMarked(Child::see("rightSign")));

    // Taking up another toy is enough to empty the box, even though this one is dropped where
    // nothing accepts it.
    child.drag(giftOption(child, 3), nowhere);
    EXPECT_EQ(frameOf("box"), 1);
    EXPECT_TRUE(isMarked(Child::see("rightSign")));
    for (const char* name : {"o2", "o3"})
        EXPECT_FALSE(isMarked(Child::see(name))) << name;
    for (const char* name : {"dragHand", "tapHand1", "dragobject3"})
        EXPECT_FALSE(Child::see(name)) << name;
}

TEST_F(Birthday, ThePaperSurvivesASecondTapAndNextAndShowsInTheLaterScenes)
{
    openFrame(gift);
    packToy(1);
    confirmGiftTask(child);
    // The second tap on the same paper must not undo the choice. The tick is marked right after
    // each tap and is free again 1.5 s later.
    for (int tap = 0; tap < 2; ++tap) {
        child.tap(giftOption(child, 3));
        EXPECT_TRUE(isMarked(Child::see("rightSign")));
        child.wait(1500ms);
        EXPECT_FALSE(isMarked(Child::see("rightSign")));
    }
    // The gift's scenes lie between its step and the party room; the closing scene shows it too.
    std::vector<int> showingTheGift = dressedBetween(gift, room);
    ASSERT_FALSE(showingTheGift.empty());
    showingTheGift.push_back(closing);
    for (int frame : showingTheGift) {
        skipStoryTo(child, frame);
        // Paper 3 shows on frame 4, as frame 1 stands for no choice. The ribbons were never chosen
        // and so stay on frame 1.
        EXPECT_EQ(frameOf("wrapedboxes"), 4) << frame;
        EXPECT_EQ(frameOf("ribbons"), 1) << frame;
    }
}

TEST_F(Birthday, ADecorationFacesInwardsAndFitsOnlyItsOwnPlace)
{
    openFrame(room);
    // Neither o1 nor o2 belongs on targeto5. Each turns its own way while it is dragged and keeps
    // that scale after going back, so the scale can still be read after the drop.
    for (auto [name, facing] : {std::pair{"o1", -1.0}, {"o2", 1.0}}) {
        child.drag(Child::see(name), Child::see("targeto5"));
        const ClipPtr held = Child::see(std::string("drag") + name);
        EXPECT_EQ(held->scaleX(), facing) << name;
        EXPECT_EQ(held->position(), Child::see(name)->position()) << "back on the board";
        EXPECT_EQ(frameOf(name), 1);
    }
    EXPECT_EQ(frameOf("targeto5"), 1);
    EXPECT_EQ(mixer().timesPlayed("SfxComputerError28"), 2);
    EXPECT_FALSE(Child::see("handInstruction"));
}

TEST_F(Birthday, TheCakeNeedsTwoCategoriesAndKeepsWhatASecondVisitLeavesAlone)
{
    openFrame(cake);
    // One category leaves rightSign on frame 2 and puts the hand level with o1. Only the choice
    // from a second category brings the sign to frame 1.
    chooseForCake(child, 2, 4);
    EXPECT_EQ(frameOf("rightSign"), 2);
    EXPECT_EQ(Child::see("tapHand")->toStage({}).y, Child::see("o1")->toStage({}).y);
    chooseForCake(child, 5, 3);
    EXPECT_EQ(frameOf("rightSign"), 1);
    child.drag(Child::see("dragsticker"), Child::see("mainTarget"));
    const Point sticker = Child::see("o6target")->position();
    const std::vector<int> showingTheCake = dressedBetween(cake, card);
    ASSERT_FALSE(showingTheCake.empty());
    for (int frame : showingTheCake) {
        skipStoryTo(child, frame);
        EXPECT_EQ(frameOf("o2target"), 4) << frame;
        EXPECT_EQ(Child::see("o6target")->position(), sticker) << frame;
    }

    skipStoryTo(child, card);
    // Going back shows the cake step with nothing chosen, so o2target is on frame 1. Only category
    // 5 is chosen again: the closing scene keeps 4 for category 2, takes the new 6 in place of 3
    // for category 5, and shows no sticker.
    child.tap("prevBtn");
    EXPECT_EQ(frameOf("o2target"), 1);
    chooseForCake(child, 5, 6);
    skipStoryTo(child, closing);
    EXPECT_EQ(frameOf("o2target"), 4);
    EXPECT_EQ(frameOf("o5target"), 6);
    EXPECT_FALSE(Child::see("o6target"));
}

TEST_F(Birthday, OptionsThatArePutAwayWhileTheyPopUpComeBackAtFullSize)
{
    openFrame(cake);
    child.tap("o1");
    child.waitFor("an option", [] { return Child::see("o1_2") != nullptr; });
    const ClipPtr option = Child::see("o1_2");
    // The other category is tapped while option o1_2 is still growing. If its scale stayed where
    // the growth was cut off, it would come back too small.
    child.tap("o2");
    EXPECT_FALSE(option->isVisible());
    chooseForCake(child, 1, 2);
    EXPECT_EQ(option->scaleX(), 1);
}

TEST_F(Birthday, APressDuringTheStickersFallKeepsTheNewOneInHand)
{
    openFrame(cake);
    const ClipPtr source = Child::see("dragsticker");
    child.drag(source, Child::see("mainTarget"));
    // Dropping the placed sticker on an empty spot starts its fall, and the source is pressed
    // again before the fall is over. The end of the fall must not take away the copy now in hand,
    // which is why the slide lasts a full second.
    child.drag(Child::see("o6target"), nowhere);
    child.press(source);
    child.slideTo(Child::see("mainTarget")->stageBounds().centre(), 1s);
    EXPECT_TRUE(Child::see("dragsticker_1"));
    child.lift();
    EXPECT_TRUE(Child::see("o6target"));
    EXPECT_TRUE(isMarked(source));
}

TEST_F(Birthday, EachCakePhotoIsSavedOnceAndEveryOutcomeBringsTheControlsBack)
{
    openFrame(cake);
    // Each photo hides the controls, so this is asked after a refusal, a success and a failed
    // write alike.
    const auto expectControls = [] {
        for (const char* name : {"homeButton", "nextBtn", "prevBtn", "savebtn", "rightSign", "panel"})
            EXPECT_TRUE(Child::see(name)) << name;
        EXPECT_FALSE(Child::see("subPanel"));
    };
    photoLibrary().setPermission(Permission::Denied);
    takePhoto();
    // While the notice about the refused permission is up, the cake's options cannot be reached;
    // okbtn closes it.
    EXPECT_FALSE(Child::reach(Child::see("o1")));
    child.tap("okbtn");
    expectControls();

    photoLibrary().setPermission(Permission::Granted);
    takePhoto();
    takePhoto();
    ASSERT_EQ(photoLibrary().saved().size(), 2u);
    // The library must hold two separate pictures and not the same entry twice.
    EXPECT_NE(photoLibrary().saved()[0], photoLibrary().saved()[1]);
    EXPECT_EQ(lastPhoto().width(), 1920);
    // The second file gets a number instead of replacing the first. It comes first here because a
    // space sorts before a full stop.
    EXPECT_THAT(savedFiles(), ElementsAre(Pair("test2 (2).jpg", 1920), Pair("test2.jpg", 1920)));
    expectControls();

    files().setWritesFail(true);
    takePhoto();
    EXPECT_TRUE(dialogs().showing());
    expectControls();
}

TEST_F(Birthday, OnlyThePencilListDrawsAndResetKeepsTheDesign)
{
    openFrame(card);
    // From here on the name card means the clip and hides the fixture's frame number, so openFrame
    // has to be called before this line.
    const ClipPtr card = Child::see("greeting");
    const auto scribble = [&] {
        // The points are given in the card's own coordinates and turned into stage ones, so the
        // stroke stays on the card wherever it lies.
        child.trace({card->toStage({-100, 0}), card->toStage({100, 50})});
        return strokesOn(card)->lines().size();
    };
    for (int tap = 0; tap < 2; ++tap)
        openCardList(child, "greetingBtn", "greeting2");
    child.tap("greeting2");
    EXPECT_EQ(frameOf("rightSign"), 2);
    // With the design list open the same stroke must leave no line. It counts only after the
    // pencil list has been opened and a pencil is at hand.
    EXPECT_EQ(scribble(), 0u);

    openCardList(child, "colorBtn", "colorpencil1");
    EXPECT_EQ(frameOf("rightSign"), 1);
    ASSERT_EQ(scribble(), 1u);
    EXPECT_EQ(strokesOn(card)->lines()[0].color.toRgb(), 0xFF0000u);

    openCardList(child, "greetingBtn", "greeting3");
    child.tap("greeting3");
    EXPECT_EQ(scribble(), 1u);
    // Changing the design must not cover the drawing, so the strokes have to remain the card's
    // topmost child.
    EXPECT_EQ(card->indexOf(*strokesOn(card)), card->childCount() - 1);
    child.tap("resetbtn");
    EXPECT_TRUE(strokesOn(card)->lines().empty());
    // Reset clears the lines but leaves greeting3 in place, which is frame 3 of the card.
    EXPECT_EQ(card->currentFrame(), 3);
    EXPECT_EQ(frameOf("resetbtn"), 1);
}

TEST_F(Birthday, AStickerKindRunsOutAndGetsItsOwnCopiesBack)
{
    openFrame(card);
    const ClipPtr card = Child::see("greeting");
    const auto placed = [] { return Child::seeAll([](auto& clip) { return clip->nameContains("dragsticker"); }); };
    openCardList(child, "stickerBtn", "sticker1");
    const ClipPtr entry = Child::see("sticker1");
    // The six drops are 70 units apart, from -180 to 170 across the card, so that the copies do
    // not land on one spot.
    for (int take = 0; take < 6; ++take)
        child.drag(entry, card->toStage({-180.0 + take * 70, -60}));
    child.drag(Child::see("sticker2"), card->toStage({0, 100}));
    // Seven drags leave only six copies, as sticker1 runs out and is marked, while sticker2 can
    // still be taken.
    EXPECT_EQ(placed().size(), 6u);
    EXPECT_TRUE(isMarked(entry));
    EXPECT_FALSE(Child::see("dustbin"));

    // This point is the bin. A copy dropped there goes back to its own kind, which lifts the mark
    // from sticker1; a copy dropped clear of everything is also taken away, but with the other
    // sound. Six less these two leaves four.
    child.drag(Child::see("dragsticker1_0"), Point{190, 980});
    EXPECT_EQ(mixer().timesPlayed("SfxComputerError9"), 1);
    EXPECT_FALSE(isMarked(entry));
    child.drag(Child::see("dragsticker1_4"), nowhere);
    EXPECT_EQ(mixer().timesPlayed("y_activities/Wrong"), 1);
    EXPECT_EQ(placed().size(), 4u);
    child.wait(1s);
    EXPECT_EQ(frameOf("dustbin"), 1);

    child.tap("resetbtn");
    EXPECT_TRUE(placed().empty());
}

TEST_F(Birthday, TheCardsPhotoIsCentredAndItsMessageShowsOnlyWhenItWasStored)
{
    openFrame(card);
    const ClipPtr card = Child::see("greeting");
    openCardList(child, "stickerBtn", "sticker1");
    // Dropped on the card's origin, the heart shows in the photo where the middle of the card came
    // to lie.
    child.drag(Child::see("sticker1"), card->toStage({}));
    const ClipPtr heart = Child::see("dragsticker1_0");
    // Noted before the photos, because the card and its stickers must be back in these places
    // afterwards.
    const Point cardPlace = card->position(), heartPlace = heart->position();

    photoLibrary().setPermission(Permission::Denied);
    takePhoto();
    child.tap("okbtn");
    photoLibrary().setPermission(Permission::Granted);
    takePhoto();
    ASSERT_EQ(photoLibrary().saved().size(), 1u);
    // The photo is 1920 wide, so column 960 is its middle. The little green at that point is the
    // heart's colour, which would be elsewhere if the card were not centred.
    EXPECT_LT(lastPhoto().pixel(960, int(heartPlace.y) + 20).green, 100);
    const Date today = device().date();
    // The parts are joined without padding and the month is counted from 0, so day 5 of month 3
    // begins the name with 52. Thirteen more digits follow in the file's name.
    const std::string dated = std::to_string(today.day) + std::to_string(today.month - 1) + std::to_string(today.year);
    // One file after two attempts shows that the refused one stored nothing, and it makes the use
    // of begin below valid.
    ASSERT_EQ(savedFiles().size(), 1u);
    EXPECT_THAT(savedFiles().begin()->first, MatchesRegex(dated + "[0-9]{13}\\.jpg"));
    EXPECT_EQ(savedFiles().begin()->second, 1920);
    EXPECT_EQ(card->position(), cardPlace);
    EXPECT_EQ(heart->position(), heartPlace);
    EXPECT_TRUE(Child::see("savepop") && Child::see("sticker1") && Child::see("Panel"));

    files().setWritesFail(true);
    takePhoto();
    // When the write fails, neither part of the success message may show; a dialog takes its
    // place.
    EXPECT_FALSE(Child::see("savepop") || Child::see("savepopbg"));
    ASSERT_TRUE(dialogs().showing());
    EXPECT_EQ(dialogs().showing()->title, "Please Try Again Later");
}

struct TinyBirthday : Birthday {
    TinyBirthday() : Birthday({.screen = {256, 144}}) {}
};

// On so small a screen the panels take up the whole width. The picture must still be at least one
// pixel wide, or there would be nothing to encode and store.
TEST_F(TinyBirthday, TheCakesPhotoHasAWidthEvenWhereThePanelsLeaveNone)
{
    openFrame(cake);
    photoLibrary().setPermission(Permission::Granted);
    takePhoto();
    ASSERT_EQ(photoLibrary().saved().size(), 1u);
    EXPECT_EQ(lastPhoto().width(), 1);
}

struct WideBirthday : Birthday {
    WideBirthday() : Birthday({.screen = {2560, 1080}}) {}
};

TEST_F(WideBirthday, AnOpenListScrollsToItsLastEntryAndLeavesTheButtonsFree)
{
    openFrame(card);
    openCardList(child, "stickerBtn", "sticker0");
    const double x = Child::see("sticker0")->toStage({}).x;
    // Each swipe moves up by 500 at the x of the first entry, and four of them are meant to reach
    // the end of the list. The pause after them lets the list come to rest before its last entry
    // is tested.
    for (int swipe = 0; swipe < 4; ++swipe)
        child.trace({{x, 800}, {x, 300}});
    child.wait(2s);
    EXPECT_TRUE(Child::reach(Child::see("sticker8")));
    EXPECT_FALSE(Child::see("sticker8")->hitTestObject(*Child::see("Panel")));
    EXPECT_FALSE(Child::see("dragHand"));

    const Rect button = Child::see("colorBtn")->stageBounds();
    // The tap falls 10 units inside the button's left edge, where an open list that reached too
    // far would catch it. Frame 2 shows that the button got the tap.
    child.tapAt({button.x + 10, button.centre().y});
    EXPECT_EQ(frameOf("colorBtn"), 2);
}

} // namespace
} // namespace pipkinvale
