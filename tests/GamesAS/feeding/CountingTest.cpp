/*
 * Checks the counting game: the spoken numbers against the fruit on the table, the home button,
 * the moment from which touches count, and the sounds a label stands for. Two tests build the game
 * by hand on content attached to a Scope and end it with removeAllStuff while that scope is still
 * open. The touch test goes through the app, and the label test needs no app.
 */
#include "GamesAS/feeding/counting/DodorIzoRuva.h"
#include "platform/data/Strings.h"
#include "platform/display/ClipFile.h"
#include "shell/shared/Library.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

using Counting = AppFixture;

/// The numbers that were spoken, in order.
std::vector<int> numbersHeard()
{
    const std::string folder = "CommonSounds/zz_Games/";
    std::vector<int> numbers;
    for (const Mixer::Played& sound : mixer().played())
        if (sound.path.starts_with(folder) && sound.path.ends_with("_Morwin.mp3"))
            numbers.push_back(std::stoi(std::string(sound.path.substr(folder.size()))));
    return numbers;
}

// The caller's scope holds the attachment. The tests declare it ahead of the game, so the game is
// destroyed first.
ClipPtr contentOnStage(Scope& visit)
{
    const std::string path = "SWFandMusic/Counting/SWF/DodorIzoRuva.clip";
    const ClipPtr content = ClipFile::decode(files().read(path).value(), path)->root();
    visit.attach(content, stage().handle());
    return content;
}

TEST_F(Counting, NextAtAnyMomentOfTheCountLeavesOneCountRunning)
{
    // Started by hand, since the transition covers the game's first half second.
    app.goToList();
    for (Duration moment : {100ms, 800ms, 1500ms}) {
        Scope visit;
        const ClipPtr content = contentOnStage(visit);
        feeding::DodorIzoRuva game(stage());
        game.setHome(content, "");
        child.wait(moment);
        child.tap("nextBtn");
        // Forgotten only after the tap, so the numbers of the interrupted count are left out,
        // while a second count still running would add numbers of its own.
        mixer().forgetPlayed();
        child.waitFor("the hint to feed", [] { return Child::see("dragHand") != nullptr; });

        std::vector<int> onTable;
        // Each showing fruit at full size adds the next number, so three of them give 1, 2, 3,
        // which is what a single count speaks.
        for (const ClipPtr& fruit : content->child("bg.fruittable")->clips("fruit"))
            if (fruit->isShowing() && fruit->scaleX() == 1)
                onTable.push_back(int(onTable.size()) + 1);
        // With no fruit and no voice the two lists would be equal, and the next check would pass
        // without any count.
        EXPECT_THAT(onTable, ::testing::Not(::testing::IsEmpty()));
        EXPECT_EQ(numbersHeard(), onTable) << moment.count();
        EXPECT_TRUE(content->child("displayfruit")->isShowing());
        game.removeAllStuff();
    }
}

TEST_F(Counting, AGivenHomeButtonStandsInTheCornerAndShowsWithEveryCount)
{
    app.goToList();
    Scope visit;
    const ClipPtr home = Library::create("homeBtn");
    home->hide();
    feeding::DodorIzoRuva game(stage());
    game.setHome(contentOnStage(visit), home);
    // On the 1920 by 1080 stage the button is 129.6 high and stands at 38.4, 10.8.
    EXPECT_NEAR(home->height(), 0.12 * 1080, 0.01);
    EXPECT_EQ(home->position(), (Point{0.02 * 1920, 0.01 * 1080}));
    EXPECT_FALSE(home->isVisible());
    child.wait(600ms);
    EXPECT_TRUE(home->isVisible());

    home->hide();
    child.tap("nextBtn");
    EXPECT_TRUE(home->isVisible());
    game.removeAllStuff();
}

TEST_F(Counting, ATouchFeedsOnlyOnceTheMonsterWaits)
{
    app.open("Puzzles_games", "DodorIzoRuva");
    // This touch comes before the hint and must not pick anything up. Of the two touches after it,
    // only the first may.
    child.tapAt(stage().screen().centre());
    child.waitFor("the hint to feed", [] { return Child::see("dragHand") != nullptr; });
    EXPECT_EQ(mixer().timesPlayed("Sfx pick"), 0);
    child.tapAt(stage().screen().centre());
    child.tapAt(stage().screen().centre());
    EXPECT_EQ(mixer().timesPlayed("Sfx pick"), 1);
    EXPECT_FALSE(Child::see("nextBtn"));
}

TEST(CountingLabel, NamesASoundInsideItsFolderAndOnlyOnItsOwnClips)
{
    using enum feeding::Cued;
    // Each row has a label, the clip it stands on and the expected paths, joined by a comma if
    // there are several. DS_OOPS_.mp3 contains both PS_ and DS_ and so names a sound in either
    // folder. A label with no file name, with a path that climbs out of its folder or with one
    // that starts at the root gives an empty string.
    const std::tuple<const char*, feeding::Cued, const char*> cases[]{
        {"PS_eating/A.mp3", Waiting, "CommonSounds/eating/A.mp3"},
        {"DS_A.mp3", Leaving, "SWFandMusic/DownloadSounds/A.mp3"},
        {"DS_A.mp3", Eating, ""},
        {"soakSnd", Chewing, "SWFandMusic/DownloadSounds/25birthdaycamdles.mp3"},
        {"soakSnd", Leaving, ""},
        {"soakSnd2", Chewing, "SWFandMusic/DownloadSounds/25birthdaycamdles.mp3"},
        {"1PS_A.mp3", Waiting, "CommonSounds/_A.mp3"},
        {"DS_OOPS_.mp3", Leaving, "CommonSounds/OOPS_.mp3, SWFandMusic/DownloadSounds/OOPS_.mp3"},
        {"PS_", Eating, ""},
        {"PS_../../A.mp3", Eating, ""},
        {"PS_..\\A.mp3", Chewing, ""},
        {"DS_/tmp/A.mp3", Leaving, ""},
        {"DS_A/../../../B.mp3", Leaving, ""},
    };
    for (const auto& [label, clip, sounds] : cases)
        EXPECT_EQ(platform::join(feeding::soundsOfLabel(label, clip), ", "), sounds) << label;
}

} // namespace
} // namespace pipkinvale
