/*
 * Checks the remote switches, the event reports and the rating prompt, the services that keep or
 * send small facts about a run. The switches are read before, during and after a fetch; events are
 * read back from the requests the site received; the rating state is read from its store. The
 * fixture's restart() keeps the storage, which is how values can be seen to outlive a run.
 */
#include "platform/data/Json.h"
#include "platform/storage/Store.h"
#include "tests/services/ServicesFixture.h"

namespace pipkinvale {
namespace {

using RemoteConfigTest = ServicesFixture;
using AnalyticsTest = ServicesFixture;
using RateBoxTest = ServicesFixture;

// Gathers the switches in a fixed order, so that a single comparison covers all three.
std::array<bool, 3> switches()
{
    return {RemoteConfigFirebase::showCountryAds(), RemoteConfigFirebase::isOldSelectionScreenActive_GP(),
            RemoteConfigFirebase::IronSourceAds()};
}

TEST_F(RemoteConfigTest, AFetchIsStoredBeforeTheAdvertsStartAndOutlivesFailedOnes)
{
    site.serve("/flags.json", R"({"Selection_Screen_GP": true, "ironsource_russia_gp": true})");
    std::array<bool, 3> whenFetched{};
    // The values are taken inside the callback because the adverts start there: the fetched flags
    // have to be in force by then, not merely soon after.
    RemoteConfigFirebase::setup(scope, [&] { whenFetched = switches(); });
    EXPECT_THAT(switches(), ElementsAre(true, true, false));
    settle();
    // Show_Ads is absent from the answer and reads as false, although it was true before any
    // fetch. A true Selection_Screen_GP turns the old selection screen off.
    EXPECT_THAT(whenFetched, ElementsAre(false, false, true));

    for (const Answer& bad : badAnswers) {
        site.answer("/flags.json", bad);
        restart();
        // A failed fetch must not call back, and the stored values stay in force.
        RemoteConfigFirebase::setup(scope, [] { ADD_FAILURE(); });
        EXPECT_TRUE(host->runUntil([] { return !http().isBusy(); }));
        EXPECT_EQ(switches(), whenFetched);
    }
}

TEST_F(AnalyticsTest, PostsTheEventAndNothingElse)
{
    FirebaseHandler::init();
    FirebaseHandler::fireEvent(FirebaseHandler::GAME_OPENED_SUBSCRIBED, "o_1");
    settle();
    ASSERT_EQ(requestsFor("/events"), 1);
    const auto request = site.requests("/events")[0];
    // The whole body is compared as text, so any added field would fail the test.
    EXPECT_EQ(request.body, R"({"event":"Game_Opened_Subscribed","parameters":{"game_name_subscribed":"o_1"}})");
    EXPECT_EQ(request.query, "");
}

TEST_F(AnalyticsTest, ReportsThePlayTimeByTheMinute)
{
    FirebaseHandler::init();
    const auto report = [&] {
        GameCompletionTimer::Fire_Game_Completion_Event_gp();
        settle();
        return readJson(site.requests("/events").back().body)["parameters"];
    };
    // This timer is abandoned. If its 50 s were carried over, the 59 s game below would count as
    // 109 s and land in the next bucket.
    GameCompletionTimer::startTimer("left without a report");
    child.wait(50s);
    // The times sit close to the edges: 59 s and 61 s on either side of one minute, 299 s just
    // under five.
    const std::pair<Duration, const char*> cases[] = {{59s, "played_less_than_1_min"},
                                                      {61s, "played_1_to_2_mins"},
                                                      {299s, "played_4_to_5_mins"},
                                                      {400s, "played_more_than_5_mins"}};
    for (const auto& [time, bucket] : cases) {
        GameCompletionTimer::startTimer("game");
        child.wait(time);
        EXPECT_EQ(report(), Value(Value::Record{{bucket, "game"}})) << bucket;
    }
    // A report resets the time but keeps the name, so a second one without a new start falls into
    // the shortest bucket.
    EXPECT_EQ(report(), Value(Value::Record{{"played_less_than_1_min", "game"}}));
}

TEST_F(RateBoxTest, CountsPromptsAndRemembersOnlyARating)
{
    RateBox::init();
    RateBox::showRateBox();
    RateBox::showRateBox();
    EXPECT_EQ(store("RatingsDone").get("ratingsShownTimes").integer(), 2);
    EXPECT_EQ(shell->ratingPrompts, 2);

    for (const char* choice : {"Ask Me Later", "No, Thanks!", "Yes, I love it!"}) {
        // Checked before each choice, so it also proves that the two refusals before "Yes" left
        // the prompt open for later.
        EXPECT_FALSE(RateBox::isDone());
        RateBox::NativePopUp();
        child.tap(choice);
    }
    EXPECT_TRUE(RateBox::isDone());
    EXPECT_THAT(device().openedLinks(), ElementsAre(EndsWith("?id=org.example.pipkinvale")));
}

} // namespace
} // namespace pipkinvale
