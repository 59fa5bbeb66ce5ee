/*
 * Takes photos in several decoration games to check what they share: the stored answer to the
 * permission question and the picture library. The first test answers once, then goes from game to
 * game and expects no further question. The second leaves a game at three moments: while the
 * system asks, just before it asks, and just after the picture is handed over. To hit the last
 * two, it listens for a stage event and sends the back event from inside the listener.
 */
#include "platform/device/Dialogs.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/storage/Store.h"
#include "shell/shared/StageEvents.h"
#include "tests/support/AppFixture.h"

#include <set>

namespace pipkinvale {
namespace {

/// The photo as the games that ask their own question first take it.
struct DecorationPhoto : AppFixture {
    /// Until the camera can be tapped: the monster's only once it has been finished.
    void open(const std::string& game)
    {
        // The monster games are opened from a group of their own and show the camera only after
        // "rightSign" is tapped.
        const bool monster = game.starts_with("MakeYourGrubblingMonster");
        app.open(monster ? "MonsterDecoration_games" : "Decoration_games", game);
        if (monster)
            child.tap(child.waitToReach("rightSign"));
        child.waitUntilStill(child.waitToReach("savebtn"));
    }
    const Store& answers() { return store("CheckPhotoPermissionGranted"); }

    // Holds the listeners set by the tests; each one closes it on its first call, so it can't run
    // again when a later photo sends the same event.
    Scope scope;
};

TEST_F(DecorationPhoto, AnAnswerGivenInOneGameSkipsTheQuestionInEveryOtherAndEachPhotoIsANewPicture)
{
    open("InteriorDecoration");
    child.tap("savebtn");
    child.tap(child.waitToReach("yes"));
    child.tap(dialogs().button(PhotoLibrary::allowLabel));
    child.wait(300ms);
    EXPECT_TRUE(answers().has("bool"));
    app.leave();

    for (const char* game : {"HouseBuilder", "PizzaDecoration", "MakeYourGrubblingMonster_2", "InteriorDecoration"}) {
        SCOPED_TRACE(game);
        open(game);
        for (int photo = 1; photo <= 2; ++photo) {
            // Waiting for the button matters for the second photo, when it first has to come back.
            child.tap(child.waitToReach("savebtn"));
            child.wait(300ms);
            EXPECT_FALSE(Child::see("requestPopUp"));
            EXPECT_FALSE(dialogs().showing());
        }
        app.leave();
    }
    const std::vector<std::string>& saved = photoLibrary().saved();
    // One picture from the first visit and two from each of the four after it: 1 + 4 * 2 = 9.
    EXPECT_EQ(saved.size(), 9u);
    // A set drops duplicates, so equal sizes mean that no two names are the same.
    EXPECT_EQ(std::set(saved.begin(), saved.end()).size(), saved.size()) << "No photo takes an earlier one's place.";
}

TEST_F(DecorationPhoto, LeavingWhileTheSystemAsksOrThePictureIsBeingSavedLeavesNothingBehind)
{
    open("HouseBuilder");
    child.tap("savebtn");
    child.tap(child.waitToReach("yes"));
    ASSERT_TRUE(dialogs().showing());
    stage().dispatch(events::OnClickGameBackBtn);
    app.leave();
    EXPECT_FALSE(dialogs().showing()) << "The question goes with the game.";
    EXPECT_TRUE(answers().all().empty());
    EXPECT_TRUE(photoLibrary().saved().empty());

    // Left as the game is about to ask, it asks nothing.
    open("InteriorDecoration");
    // Counts how often a listener has run. Without it, an event that never came would let the
    // checks pass with nothing tested.
    int left = 0;
    scope.onEvent(events::CameraPopUp, [&] {
        scope.close();
        ++left;
        stage().dispatch(events::OnClickGameBackBtn);
    });
    child.tap("savebtn");
    child.tap(child.waitToReach("yes"));
    app.leave();
    child.wait(500ms);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(dialogs().showing());

    // The game is left as soon as the picture has been handed over, before the library has said that it is saved.
    photoLibrary().setPermission(Permission::Granted);
    for (const char* game : {"PizzaDecoration", "MakeYourGrubblingMonster_4"}) {
        SCOPED_TRACE(game);
        open(game);
        // Pictures add up over the loop, so each game is measured against the number it started
        // with.
        const std::size_t before = photoLibrary().saved().size();
        scope.onEvent(events::CameraPopUpEnded, [&] {
            scope.close();
            ++left;
            stage().dispatch(events::OnClickGameBackBtn);
        });
        child.tap("savebtn");
        // The game's own question is answered only if it shows, so the same steps fit games with
        // and without one.
        if (Child::see("yes"))
            child.tap("yes");
        app.leave();
        child.wait(1500ms);
        EXPECT_EQ(photoLibrary().saved().size(), before + 1) << "The picture is saved all the same.";
        for (const char* leftOver : {"savepop", "PhotoCover", "errormsg", "requestPopUp"})
            EXPECT_FALSE(Child::see(leftOver)) << leftOver;
    }
    // One departure before the question and one in each of the two games of the loop.
    EXPECT_EQ(left, 3);
}

} // namespace
} // namespace pipkinvale
