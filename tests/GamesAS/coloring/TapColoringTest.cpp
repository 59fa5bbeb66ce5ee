/*
 * Tests two colouring games that store their fills by page: one matches numbered swatches to
 * blocks, the other lets any region take any colour. A shared base opens a page, restarts the app,
 * and reads the stored fills and thumbnails back, so most checks go from a tap through storage to
 * what a new run shows. Failure cases refuse permission or make writes fail, and further fixtures
 * add adverts to test leaving during their wait. Records are also appended by hand to see how
 * entries that match no artwork are treated.
 */
#include "GamesAS/coloring/ColorByNumber.h"
#include "GamesAS/coloring/SurpriseColoringGrubblingMonsters.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/device/Dialogs.h"
#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/Game.h"
#include "tests/GamesAS/coloring/Artwork.h"
#include "tests/players/ColoringPagesPlayer.h"
#include "tests/players/TapColoringPlayer.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ExampleSite.h"

#include <filesystem>

namespace pipkinvale::coloring {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr int pageCount = 10;
constexpr Color black = Color::rgb(0x000000);
constexpr Color yellow = Color::rgb(0xFFE000);

/// A game that keeps its fills in the store named after its category.
class SavedFills : public AppFixture {
protected:
    // The prefix names the category as well as the store and its thumbnail folder, while the
    // button prefix plus a page number names a button. For page 3 of the first game these give
    // "ColorByNumber_games" and "ColorByNumber_3".
    SavedFills(std::string prefix, std::string buttonPrefix, TestApp::Setup setup)
        : AppFixture(std::move(setup)), m_prefix(std::move(prefix)), m_buttonPrefix(std::move(buttonPrefix))
    {
    }

    void open(int page = 1)
    {
        app.open(m_prefix + "_games", m_buttonPrefix + std::to_string(page));
        child.wait(1s);
    }
    void reopen(int page = 1)
    {
        // Restarting first means that whatever shows afterwards was read back from storage and not
        // left over in memory.
        app.restart();
        open(page);
    }
    /// With an advert ready for the game's next slot.
    void openWithAdverts(int page)
    {
        // Consent comes before the game opens, and the long wait then lets an advert become due.
        app.agreeToAdverts();
        open(page);
        child.wait(90s);
    }
    /// The shell ignores the back key during an advert's wait, but not this event.
    void leaveAtOnce()
    {
        stage().dispatch(events::OnClickGameBackBtn);
        child.waitFor("the category screen", [&] { return app.isOn(Screen::SubSelectionScreen); });
    }

    /// Starts the game as a catalogue with a bad button would.
    template <class Game>
    void expectFirstPageForBadNumbers(const std::function<bool()>& showsFirstPage)
    {
        app.goToList();
        const std::string path = builtCatalogue().find(m_prefix + "_games", m_buttonPrefix + "1")->clipPath();
        // Stands for no number, one below the range, one above the ten pages, and text that is not
        // a number but a path.
        for (const char* suffix : {"", "0", "99", "../2"}) {
            // Declared before the game and so destroyed after it, which keeps the clip attached
            // for as long as the game exists.
            Scope visit;
            Game game(stage());
            AssetLoader::load(visit, path, [&](const ClipPtr& clip) {
                visit.attach(clip, stage().handle());
                game.setHome(clip, suffix);
            });
            child.wait(100ms);
            EXPECT_TRUE(showsFirstPage()) << suffix;
            game.removeAllStuff();
        }
    }

    PageStore history() const { return PageStore(m_prefix); }
    std::vector<BlockFill> fills(int page = 1) const { return history().records<BlockFill>(page); }
    std::optional<std::string> thumbnail(int page = 1) const
    {
        return files().read({Root::Storage, m_prefix + "/" + std::to_string(page) + ".jpg"});
    }
    Color onThumbnail(int page, Point point) const
    {
        // A missing thumbnail makes value() throw, so the test fails here and does not go on with
        // an empty image.
        return Image::decode(thumbnail(page).value())->pixel(int(point.x), int(point.y));
    }
    bool buttonShowsThumbnail(int page)
    {
        // Opens the category screen itself, so call this outside a game. The button counts as
        // filled when its container has a child.
        app.openCategory(m_prefix + "_games");
        child.wait(100ms);
        return Child::see(m_buttonPrefix + std::to_string(page))->child("blankMc.container")->childCount() > 0;
    }

private:
    std::string m_prefix;
    std::string m_buttonPrefix;
};

/// Comes first among the bases, since the app reads its settings as it starts.
struct Online {
    tests::ExampleSite site;
};

struct Numbers : SavedFills {
    explicit Numbers(TestApp::Setup setup = {}) : SavedFills("ColorByNumber", "ColorByNumber_", std::move(setup)) {}

    static ClipPtr pictures() { return Child::see("gameImages"); }
    static ClipPtr swatch(std::size_t index)
    {
        return pictures()->parent()->child("colorPallete.palette")->clips().at(index);
    }
    // A block carries the same name as the swatch it belongs to, so one index serves for both, and
    // different indexes give a wrong pair.
    static ClipPtr blockOf(std::size_t index) { return Child::see("color_image")->child(swatch(index)->name()); }
    void fill(std::size_t index)
    {
        // The swatch has to be chosen first, because the block takes the colour that is chosen
        // when it is tapped.
        child.tap(swatch(index));
        child.tap(blockOf(index));
    }
};

TEST_F(Numbers, TheHandGuidesTheFirstFillAndOnlyThenDoesAWrongBlockShake)
{
    open();
    const std::size_t blocks = blankBlocks().size();
    // Neither this tap nor a fill with another swatch may count while the hand is guiding, and the
    // hand must go on pointing at swatch 0.
    child.tap(blockOf(0));
    fill(1);
    EXPECT_LT(distance(Child::see("tapHand")->position(), swatch(0)->toStage({})), 21);
    child.tap(swatch(0));
    // Swatch 0 is now chosen, so the hand has moved on to its block. A tap on another block does
    // nothing, not even the sound for a wrong one.
    child.tap(blockOf(1));
    EXPECT_LT(distance(Child::see("tapHand")->position(), blockOf(0)->toStage({})), 21);
    EXPECT_THAT(blankBlocks(), SizeIs(blocks));
    EXPECT_EQ(mixer().timesPlayed("Wrong1"), 0);

    child.tap(blockOf(0));
    // Tapping the filled block again must not store a second record. The two records at the end
    // are this block's and the one from fill(1).
    child.tap(blockOf(0));
    EXPECT_FALSE(Child::see("tapHand"));
    const Point home = Child::see("color_image")->position();
    child.tap(blockOf(1));
    // Gives the shake time to finish, after which the picture must be exactly where it was.
    child.wait(600ms);
    EXPECT_EQ(mixer().timesPlayed("Wrong1"), 1);
    EXPECT_EQ(Child::see("color_image")->position(), home);
    fill(1);
    EXPECT_THAT(fills(), SizeIs(2));

    app.leave();
    open(2);
    EXPECT_FALSE(Child::see("tapHand"));
}

TEST_F(Numbers, FillsAndThumbnailsComeBackAfterARestartAndEntriesForMissingArtAreSkipped)
{
    open();
    const std::size_t blocks = blankBlocks().size();
    fill(0);
    // One record names a block that does not exist, the next a swatch that does not exist, and the
    // third a part of the picture called "lines". They stand between two good fills, so skipping
    // them must not stop the reading of the last one.
    history().append(1, BlockFill{"color_x123456_1", swatch(0)->name()});
    history().append(1, BlockFill{blockOf(2)->name(), "color_x123456_1"});
    history().append(1, BlockFill{"lines", swatch(0)->name()});
    fill(1);

    reopen();
    // Only the two real fills are applied, though all five records stay stored. The larger swatch
    // is the one used last.
    EXPECT_THAT(blankBlocks(), SizeIs(blocks - 2));
    EXPECT_EQ(swatch(1)->scaleX(), 1.2);
    EXPECT_EQ(mixer().timesPlayed("Applying color"), 0);
    EXPECT_THAT(fills(), SizeIs(5));
    // Converts a stage point into a thumbnail pixel by taking off the picture's top left corner. A
    // block at (420, 310) in a picture at (100, 50) is looked up at (320, 260).
    const Point spot = blockOf(1)->toStage({}) - pictures()->stageBounds().topLeft();
    const Color color = blockOf(1)->tint().color;

    app.leave();
    app.restart();
    EXPECT_TRUE(looksLike(onThumbnail(1, spot), color));
    EXPECT_TRUE(buttonShowsThumbnail(1));
    EXPECT_FALSE(buttonShowsThumbnail(2));
}

TEST_F(Numbers, TheLastPictureLeadsToTheFirstAndOpensFinishedUntilItIsReset)
{
    open(pageCount);
    const std::size_t blocks = blankBlocks().size();
    fillEveryBlock(child);
    child.waitFor("the first picture", [] { return pictures()->currentFrame() == 1; });
    EXPECT_TRUE(thumbnail(pageCount));
    // No swatch has been chosen on the new picture, so the tap must not create a history for page
    // 1.
    child.tap(blockOf(0));
    EXPECT_FALSE(history().has(1));

    reopen(pageCount);
    // Time enough for the celebration to begin, if reopening a finished picture wrongly set it
    // off.
    child.wait(5s);
    EXPECT_THAT(blankBlocks(), IsEmpty());
    EXPECT_FALSE(Child::see("colorPallete"));
    EXPECT_EQ(mixer().timesPlayed("Cheerkids"), 0);
    // Undo empties the whole picture, not just the last block, and brings back the palette in
    // place of the camera.
    child.tap("undo");
    EXPECT_THAT(blankBlocks(), SizeIs(blocks));
    EXPECT_TRUE(Child::reach(swatch(0)));
    EXPECT_FALSE(Child::see("CameraButton"));

    app.restart();
    EXPECT_FALSE(buttonShowsThumbnail(pageCount));
}

TEST_F(Numbers, APhotoIsAFileWithoutTheButtonsAndTheToastShowsOnlyOnceItIsSaved)
{
    open();
    fillEveryBlock(child);
    reopen();
    for (const Permission permission : {Permission::Denied, Permission::Granted}) {
        photoLibrary().setPermission(permission);
        // Each round has a single cause of failure: first the refused permission with writing
        // possible, then granted permission with failing writes.
        files().setWritesFail(permission == Permission::Granted);
        takePhoto(child, "CameraButton");
        EXPECT_FALSE(child.waitUpTo(2s, [] { return Child::see("toast") != nullptr; }));
        files().setWritesFail(false);
    }
    EXPECT_THAT(photoLibrary().saved(), IsEmpty());

    const Image screen = app.host().screenshot();
    takePhoto(child, "CameraButton");
    EXPECT_TRUE(Child::see("toast"));
    // The photo is decoded once and kept in the lambda, while the screen is taken before the photo
    // so that the buttons are on it for comparison.
    const auto isInPhoto = [&screen, photo = lastPhoto()](Point spot) {
        return looksLike(photo.pixel(int(spot.x), int(spot.y)), screen.pixel(int(spot.x), int(spot.y)));
    };
    EXPECT_TRUE(isInPhoto(blockOf(0)->toStage({})));
    for (const char* button : {"undo", "CameraButton", "homeButton"})
        EXPECT_FALSE(isInPhoto(Child::see(button)->stageBounds().centre() + Point{0, 36})) << button;
}

TEST_F(Numbers, ABadNumberOpensTheFirstPicture)
{
    expectFirstPageForBadNumbers<ColorByNumber>([] { return pictures()->currentFrame() == 1; });
}

struct NumbersWithAdverts : Online, Numbers {
    NumbersWithAdverts() : Numbers({.settingsFile = site.settingsFile()}) {}
};

TEST_F(NumbersWithAdverts, APictureLeftDuringTheAdvertWaitGetsItsThumbnailAndNoOtherFollows)
{
    openWithAdverts(1);
    // Held so that the frame can still be read after the game is left, when pictures() would no
    // longer find it.
    const ClipPtr left = pictures();
    fillEveryBlock(child);
    child.waitFor("the confetti", [] { return Child::see("confety") != nullptr; });
    child.waitFor("its end", [] { return !Child::see("confety"); });
    // The confetti is over and the picture has not changed yet, so the game is now waiting for the
    // advert.
    ASSERT_EQ(left->currentFrame(), 1);
    leaveAtOnce();
    child.wait(5s);
    EXPECT_EQ(left->currentFrame(), 1);
    EXPECT_TRUE(thumbnail(1));
    // A thumbnail for page 2 would mean that the wait ran on after leaving and turned the page.
    EXPECT_FALSE(thumbnail(2));
}

struct Surprise : SavedFills {
    explicit Surprise(TestApp::Setup setup = {}) : SavedFills("SurpriseColoring", "game_", std::move(setup)) {}

    static ClipPtr page() { return Child::see("colorItem")->parent(); }
    static ClipPtr region(std::size_t index) { return surpriseRegions().at(index); }
};

TEST_F(Surprise, EveryTapIsKeptAndComesBackSilentlyWithItsColourChosen)
{
    open();
    child.tap(region(0));
    // A repeated tap in the same colour is stored again but makes no second chime.
    child.tap(region(0));
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime4"), 1);
    history().append(1, BlockFill{"region999", "0xFFE000"});
    child.tap("x3D8BFF");
    child.tap(region(1));
    // The region exists but the colour is not one of the game's, so the region has to stay black.
    // This last record must not unset the brush either, which comes back as the blue used before
    // it.
    history().append(1, BlockFill{region(2)->name(), "0x123456"});

    reopen();
    EXPECT_EQ(region(0)->tint().color, yellow);
    EXPECT_EQ(region(1)->tint().color, Color::rgb(0x3D8BFF));
    EXPECT_EQ(region(2)->tint().color, black);
    EXPECT_EQ(Child::see("x3D8BFF")->currentFrame(), 2);
    EXPECT_EQ(Child::see("xFFE000")->currentFrame(), 1);
    EXPECT_FALSE(Child::see("tapArrow"));
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime4"), 0);
    // Three taps and two records added by hand, all kept, including those that could not be shown.
    EXPECT_THAT(fills(), SizeIs(5));

    app.leave();
    app.restart();
    EXPECT_TRUE(buttonShowsThumbnail(1));
}

TEST_F(Surprise, NextGoesRoundTheBookAndOnlyColouredPagesGetAThumbnail)
{
    open();
    child.tap(region(0));
    for (int number = 1; number <= pageCount; ++number) {
        ASSERT_EQ(page()->name(), "game" + std::to_string(number));
        child.tap("nxt");
        // Page 1 is the only one with a fill, so turning the other nine pages must write no image
        // for them.
        EXPECT_EQ(thumbnail(number).has_value(), number == 1);
    }
    EXPECT_EQ(region(0)->tint().color, yellow);
    // After the round trip, taps have to be stored under page 1 again, which its second record
    // proves.
    child.tap(region(1));
    EXPECT_THAT(fills(), SizeIs(2));
}

TEST_F(Surprise, AFullDiskLosesNothingStoredEarlierAndReportsNoSuccess)
{
    open();
    child.tap(region(0));
    app.leave();
    const auto earlier = thumbnail();
    photoLibrary().setPermission(Permission::Granted);

    // Set before the game opens, so the fill, the photo and the thumbnail written on leaving all
    // meet the failure.
    files().setWritesFail(true);
    open();
    child.tap(region(1));
    takePhoto(child, "saveBtn");
    EXPECT_FALSE(child.waitUpTo(2s, [] { return Child::see("savepop") != nullptr; }));
    app.leave();

    reopen();
    // The old image must be intact byte for byte, which rules out a failed write that leaves it
    // empty or cut short.
    EXPECT_EQ(thumbnail(), earlier);
    EXPECT_EQ(region(0)->tint().color, yellow);
}

TEST_F(Surprise, APhotoOfTheBoardReachesTheLibraryEvenWhenItsFileCannotBeSaved)
{
    open();
    photoLibrary().setPermission(Permission::Granted);
    takePhoto(child, "saveBtn");
    ASSERT_THAT(photoLibrary().saved(), SizeIs(1));
    // The photo ends at the palette's left edge, so its width equals the palette's x.
    EXPECT_EQ(lastPhoto().width(), int(Child::see("pallet")->stageBounds().x));
    EXPECT_FALSE(Child::see("duroririzLogo"));
    child.wait(5s);

    // A file takes the place of the folder that the first copy went to.
    ASSERT_FALSE(std::filesystem::is_empty(files().folder(Root::Storage) + "/SavedFiles"));
    // With a plain file under the folder's name, nothing can be written beneath it. The folder has
    // to be removed before the file can take its name.
    ASSERT_TRUE(files().remove("SavedFiles") && files().write({Root::Storage, "SavedFiles"}, ""));
    takePhoto(child, "saveBtn");
    EXPECT_THAT(photoLibrary().saved(), SizeIs(2));
    EXPECT_TRUE(Child::see("savepop"));
}

TEST_F(Surprise, ThePermissionQuestionGoesWithTheGame)
{
    open();
    child.tap("saveBtn");
    ASSERT_TRUE(dialogs().showing());
    // The question is still unanswered here. It must close with the game, since an answer given
    // later would have no game to go to.
    leaveAtOnce();
    EXPECT_FALSE(dialogs().showing());
    EXPECT_THAT(photoLibrary().saved(), IsEmpty());
}

TEST_F(Surprise, ABadNumberOpensTheFirstPage)
{
    expectFirstPageForBadNumbers<SurpriseColoringGrubblingMonsters>([] { return page()->name() == "game1"; });
}

struct SurpriseWithAdverts : Online, Surprise {
    SurpriseWithAdverts() : Surprise({.settingsFile = site.settingsFile()}) {}
};

TEST_F(SurpriseWithAdverts, LeavingDuringTheAdvertWaitSpoilsNoThumbnailAndShowsNoPage)
{
    // Gives page 4 a fill and a tiny 8 by 8 thumbnail, so that any overwriting of it during the
    // wait can be noticed.
    history().append(4, BlockFill{"region1", "0xFFE000"});
    files().write({Root::Storage, "SurpriseColoring/4.jpg"}, Image::capture(stage(), 8, 8).toJpeg(80));
    openWithAdverts(1);
    child.tap("nxt");
    child.tap("nxt");
    child.tap(region(0));
    // Page 4 comes after the advert. Its clip is fetched while page 3 is still showing, because
    // page() finds nothing during the wait.
    const ClipPtr waiting = page()->parent()->child("game4");
    child.tap("nxt");
    // Confirms that the wait has begun and no page is on show, which is when capturing a thumbnail
    // would store the wrong image.
    ASSERT_FALSE(Child::see("colorItem"));
    // Page 3 got its image when next was tapped, and both are compared by content after leaving.
    const std::array before{thumbnail(3), thumbnail(4)};

    leaveAtOnce();
    child.wait(5s);
    EXPECT_TRUE(before[0]);
    EXPECT_EQ((std::array{thumbnail(3), thumbnail(4)}), before);
    EXPECT_FALSE(waiting->isVisible());
}

} // namespace
} // namespace pipkinvale::coloring
