/*
 * Sorting games are played through the app by dragging objects to baskets, matched by the frame
 * that object and basket show. The outcome is read from positions, visible slots and the sounds
 * played. Many checks fall at set moments after a drop, so the waits are part of what is tested.
 * The last test runs with adverts, on an example site of its own.
 */
#include "GamesAS/sorting/Shake.h"
#include "platform/audio/Mixer.h"
#include "shell/shared/Global.h"
#include "tests/players/Looks.h"
#include "tests/players/SortingPlayer.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ExampleSite.h"

#include <algorithm>

namespace pipkinvale {
namespace {

struct BasketSort : AppFixture {
    /// The kind that a basket shows: its own frame, or that of the picture on its front.
    static int kindShownBy(const ClipPtr& basket)
    {
        const ClipPtr shown = basket->find("pictureShown");
        return shown && shown->isVisible() ? shown->currentFrame() : basket->currentFrame();
    }
    static std::vector<ClipPtr> objectsInPlay()
    {
        // Objects are known by their parent "mc" and a name starting with "o". The list is taken
        // afresh at each call, so it shrinks as objects are sorted.
        return Child::seeAll([](const ClipPtr& clip) {
            return clip->parent() && clip->parent()->name() == "mc" && clip->name().starts_with("o");
        });
    }
    // With `right` false this gives the first basket of another kind; null comes back if none
    // fits.
    static ClipPtr basketFor(const ClipPtr& object, bool right)
    {
        for (const ClipPtr& basket : Child::seeAll([](const ClipPtr& clip) { return clip->nameContains("basket"); }))
            if ((kindShownBy(basket) == object->currentFrame()) == right)
                return basket;
        return nullptr;
    }
};

TEST_F(BasketSort, AShakeBegunDuringAnotherEndsWhereTheClipRests)
{
    app.open("Sorting_games", "SortByShape");
    Scope scope;
    const ClipPtr box = Clip::make();
    stage().handle()->add(box);
    box->setX(300);
    sorting::shakeTween(scope, box, 300);
    child.wait(250ms);
    // The next shake must begin while the box is off its place, or the test would prove nothing.
    ASSERT_NE(box->x(), 300);
    // The resting place is passed in again, not read from the box, which is in mid-swing.
    sorting::shakeTween(scope, box, 300);
    child.wait(250ms);
    sorting::shakeTween(scope, box, 300);
    child.wait(1s);
    EXPECT_EQ(box->x(), 300);
    box->removeFromParent();
}

TEST_F(BasketSort, AWrongDropShakesTheOtherBasketAndTheObjectGlidesHome)
{
    Global::setCurrentLanguage("fr");
    app.open("SortbyCategory_games", "SortByCategory_FruitsVeggies");
    child.wait(1200ms);
    const ClipPtr object = objectsInPlay().front();
    const ClipPtr wrong = basketFor(object, false);
    const double rest = wrong->x();
    const Point home = object->position();
    child.drag(object, wrong);
    // Shortly after the drop the object is still below its home, which shows that it glides and
    // does not jump.
    child.wait(60ms);
    EXPECT_GT(object->position().y, home.y);
    child.wait(200ms);
    EXPECT_NE(wrong->x(), rest);
    child.wait(800ms);
    EXPECT_EQ(wrong->x(), rest);
    EXPECT_EQ(object->position(), home);
    EXPECT_EQ(mixer().timesPlayed("UhohLady1"), 1);
    // With French chosen, neither the wrong drop nor the right one below is followed by a spoken
    // name.
    EXPECT_EQ(mixer().timesPlayed("_Zabrin"), 0);

    child.drag(object, basketFor(object, true));
    child.wait(600ms);
    EXPECT_FALSE(object->isShowing());
    EXPECT_EQ(mixer().timesPlayed("ObjectMerge"), 1);
    EXPECT_EQ(mixer().timesPlayed("_Zabrin"), 0);
    EXPECT_FALSE(Child::see("hand"));
}

TEST_F(BasketSort, WhatIsSortedShowsInItsBasketInTheColourThatItWasDragged)
{
    for (const auto& [category, button] :
         {std::pair{"Sorting_games", "SortByShape"}, {"SortbyCategory_games", "SortByCategory_FruitsVeggies"}}) {
        app.open(category, button);
        child.wait(1200ms);
        for (std::vector<ClipPtr> objects = objectsInPlay(); !objects.empty(); objects = objectsInPlay()) {
            const ClipPtr object = objects.front();
            // The colour is taken before the drag, while the object is still there to be looked
            // at.
            const Color dragged = commonestColour(object);
            const ClipPtr basket = basketFor(object, true);
            const auto shown = [&] {
                std::vector<ClipPtr> slots;
                std::ranges::copy_if(basket->clips("correct"), std::back_inserter(slots),
                                     [](const ClipPtr& slot) { return slot->isVisible(); });
                return slots;
            };
            // The slots already filled are counted first, so the wait ends when one more shows.
            const std::size_t filled = shown().size();
            child.drag(object, basket);
            child.waitFor("the object to go in", [&] { return shown().size() > filled; });
            EXPECT_LT(colourDifference(commonestColour(shown().back()), dragged), 60)
                << button << " " << object->name();
        }
        // The game is left before the loop opens the next one.
        app.leave();
    }
}

TEST_F(BasketSort, InEnglishTheNameOfWhatWasSortedFollowsTheMerge)
{
    app.open("SortbyCategory_games", "SortByCategory_FruitsVeggies");
    child.wait(1200ms);
    EXPECT_TRUE(Child::see("hand"));
    const std::vector<ClipPtr> objects = objectsInPlay();
    // The two objects are sorted in quick succession, so that the second drop comes before the
    // first name is heard.
    for (const ClipPtr& object : {objects[0], objects[1]}) {
        child.press(object);
        child.slideTo(basketFor(object, true)->stageBounds().centre(), 100ms);
        child.lift();
    }
    child.wait(200ms);
    // The name comes some time after the merge: nothing yet at 200ms, and one name by 500ms.
    EXPECT_EQ(mixer().timesPlayed("_Zabrin"), 0);
    child.wait(300ms);
    // The first name gave way to the second.
    EXPECT_EQ(mixer().timesPlayed("_Zabrin"), 1);
    EXPECT_EQ(mixer().timesPlayed(objects[1]->child("ob")->currentLabel() + "_Zabrin"), 1);
    EXPECT_FALSE(Child::see("hand"));
}

TEST_F(BasketSort, ALevelThatComesRoundAgainStandsAsItsArtHasIt)
{
    app.open("Sorting_games", "SortByShape");
    // The parent of "mc" is the content, and its frame is the level being played.
    const ClipPtr content = Child::see("mc")->parent();
    std::map<int, std::vector<std::pair<double, double>>> seen;
    int repeats = 0;
    for (int round = 0; round < 8; ++round) {
        child.waitFor("the tray", [] { return !objectsInPlay().empty(); });
        child.wait(1100ms);
        std::vector<std::pair<double, double>> places;
        for (const ClipPtr& object : objectsInPlay())
            places.emplace_back(object->x(), object->y());
        // The places are sorted because the same objects may be listed in another order next time.
        std::ranges::sort(places);
        // An existing entry is left as it was, so a repeated level is compared with its first
        // showing.
        const auto [level, isNew] = seen.emplace(content->currentFrame(), places);
        if (!isNew) {
            ++repeats;
            EXPECT_EQ(places, level->second) << "level " << content->currentFrame();
        }
        sortBasketRound(child);
    }
    // Eight rounds must bring some level back, or nothing was compared.
    EXPECT_GT(repeats, 0);
}

TEST(BasketSortWithAdverts, EveryRoundAsksForTheBannerAndEveryThirdMayBringAnInterstitial)
{
    // The site comes before the app, which reads its settings file, and so outlasts it.
    tests::ExampleSite site;
    TestApp app{{.settingsFile = site.settingsFile()}};
    Child& child = app.child;
    app.agreeToAdverts();
    app.open("Sorting_games", "SortByShape");
    child.wait(10min);
    for (int round = 1; round <= 3; ++round) {
        child.waitToReach("topBanner");
        sortBasketRound(child);
        // In the first two rounds the full three seconds must pass without an interstitial; in the
        // third it must appear.
        EXPECT_EQ(child.waitUpTo(3s, [] { return Child::see("interstitial") != nullptr; }), round == 3) << round;
    }
    child.tap("close");
    child.waitFor("the next round", [] { return Child::see("mc") != nullptr && !Child::see("interstitial"); });
    EXPECT_THAT(app.errors(), ::testing::IsEmpty());
}

} // namespace
} // namespace pipkinvale
