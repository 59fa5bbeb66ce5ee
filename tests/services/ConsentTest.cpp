/*
 * Checks the consent form, the wait scene in front of it and the connectivity probes, mostly by
 * measuring how long the app takes to get somewhere. The scene and the consent request run side by
 * side and may start in either order; the tests swap that order to cover a form that is early,
 * late or never comes. Where the scene leads shows in the shell's homeScreens and gridsShown
 * counters.
 */
#include "tests/services/ServicesFixture.h"

namespace pipkinvale {
namespace {

class ConsentTest : public ServicesFixture {
protected:
    Duration timeUntil(const std::function<bool()>& condition)
    {
        const Duration start = now();
        // The result is dropped on purpose of the measure: a condition that is not met shows up as
        // a duration outside the bounds the tests set.
        host->runUntil(condition);
        return now() - start;
    }
    Duration timeUntilForm()
    {
        return timeUntil([] { return dialogs().showing() != nullptr; });
    }
    Duration timeUntilHome()
    {
        return timeUntil([this] { return shell->homeScreens > 0; });
    }
};

TEST_F(ConsentTest, AnAnswerIsRememberedAndTheAdvertsAreRequestedUnderIt)
{
    AdsHandler::init();
    settle();
    AdsHandler::loadInterstitialAd();
    UMPLoadingScene::addLoadingScene();
    // The form is already loaded here, yet the scene holds it back for two seconds.
    EXPECT_NEAR(timeUntilForm() / 1s, 2, 0.05);
    child.wait(60s);
    child.tap("I do not agree");
    settle();

    EXPECT_EQ(shell->homeScreens, 1);
    EXPECT_EQ(stage().childCount(), 0);
    std::vector<std::string> queries;
    for (const auto& request : site.requests("/adverts.json"))
        queries.push_back(request.query);
    // Of the four requests, the first was sent before the child answered; the three that carry the
    // refusal came after it.
    EXPECT_THAT(queries, AllOf(SizeIs(4), Contains(EndsWith("consent=refused")).Times(3)));

    restart();
    AdsHandler::init();
    settle();
    EXPECT_TRUE(UMPConsent::isConsentStored());
    // With a stored answer, false shows no form, while true asks again and lets the new answer
    // replace the old one.
    UMPConsent::showForm(false);
    EXPECT_FALSE(dialogs().showing());
    UMPConsent::showForm(true);
    child.tap("I agree");
    settle();
    EXPECT_THAT(site.requests("/adverts.json").back().query, EndsWith("consent=granted"));
    // The form was opened without the wait scene this time, so answering it must not lead to the
    // home screen.
    EXPECT_EQ(shell->homeScreens, 0);
    EXPECT_TRUE(UMPConsent::isFormLoaded());
}

TEST_F(ConsentTest, AFormThatArrivesLateShowsAtOnceAndTheBackKeyStoresNothing)
{
    SplashScreenMoreApps::init();
    UMPLoadingScene::addLoadingScene();
    AdsHandler::init();
    // The scene was there before the form, so the two-second hold seen with an early form does not
    // apply.
    EXPECT_LT(timeUntilForm(), 500ms);
    settle();
    device().pressBackKey();
    settle();
    EXPECT_FALSE(UMPConsent::isConsentStored());
    EXPECT_TRUE(UMPConsent::isFormLoaded());
    // The promotion feed was started first in this test, so the scene leads on to the grid.
    EXPECT_EQ(shell->gridsShown, 1);
}

TEST_F(ConsentTest, NoServerTrapsTheChildOnTheWaitScene)
{
    std::vector<Answer> answers = badAnswers;
    answers.push_back({.body = "{}"});
    answers.push_back({.body = R"({"form": {"title": "No buttons"}})"});
    for (const char* path : {"/consent.json", "/flags.json"}) {
        for (const Answer& bad : answers) {
            site.answer(path, bad);
            restart();
            UMPLoadingScene::addLoadingScene();
            AdsHandler::init();
            // The scene gives up after six seconds, whatever the server does; the extra 100 ms is
            // tolerance.
            EXPECT_LT(timeUntilHome(), 6100ms);
            // Long enough for slow requests to fail after the scene has gone. A late failure must
            // not lead home a second time.
            child.wait(15s);
            EXPECT_TRUE(UMPConsent::isLoadingFail());
            EXPECT_EQ(shell->homeScreens, 1);
            EXPECT_EQ(stage().childCount(), 0);
        }
    }
}

TEST_F(ConsentTest, TheSceneLeadsOnAfterAnEarlierFailureAndWhenNoRequestIsMade)
{
    // No consent request was made, so the scene waits its full six seconds. A failure known
    // beforehand, as below, shortens that to two.
    UMPLoadingScene::addLoadingScene();
    EXPECT_NEAR(timeUntilHome() / 1s, 6, 0.05);

    site.answer("/consent.json", {.status = 404});
    restart();
    AdsHandler::init();
    settle();
    UMPLoadingScene::addLoadingScene();
    EXPECT_NEAR(timeUntilHome() / 1s, 2, 0.05);
}

TEST_F(ConsentTest, OverlappingChecksEachEndAtTheFirstProbeThatAnswers)
{
    // The first probe fails, the second answers, and the third must not be asked. Two checks run
    // at once, and each has to report exactly once.
    settings.adverts.probes = {site.url("/absent"), site.url("/flags.json"), site.url("/never")};
    restart();
    int online = 0;
    for (int check = 0; check < 2; ++check)
        Connectivity::checkInternetConnection(
            scope, [&] { ++online; }, [] { ADD_FAILURE(); });
    settle();
    EXPECT_EQ(online, 2);
    EXPECT_EQ(requestsFor("/never"), 0);
}

} // namespace
} // namespace pipkinvale
