/*
 * Publishes lists of promoted apps on the example site and checks how they are fetched, stored,
 * shown and opened. Two feeds, strip and splash, each read a version text and then an XML list
 * that names icons to download; the grid and the strip draw from the result. Most tests go through
 * publish(), which raises the version, serves the list and runs both feeds in a new run. Only then
 * is there something for showGrid() or DynamicMoreApps to show.
 */
#include "platform/data/Json.h"
#include "platform/storage/Store.h"
#include "services/promotion/DynamicMoreApps.h"
#include "tests/services/ServicesFixture.h"

#include <filesystem>

namespace pipkinvale {
namespace {

// One app in a list. The defaults make a valid entry, so a test overrides just the part it is
// about. In calls to listOf, {} is an empty list and {{}} a list with one default entry.
struct Listed {
    std::string attributes = R"(type="appstore" scale="0.2" ImageClicklink="https://example.org/app")";
    std::string name = "icon.png";
    std::string address = "/pictures/rocket.png";
};

class PromotionTest : public ServicesFixture {
protected:
    void answerBothFeeds(const std::string& folder, const std::string& extension, const Answer& answer)
    {
        for (const FeedRow& row : {stripFeed, splashFeed})
            site.answer(folder + row.remoteName + extension, answer);
    }
    void serveVersion(const std::string& text) { answerBothFeeds("/versionInfo/", ".txt", {.body = text}); }
    void answerList(const Answer& answer) { answerBothFeeds("/xmlForThumbs/", ".xml", answer); }

    std::string listOf(const std::vector<Listed>& apps) const
    {
        std::string links, images;
        for (const Listed& app : apps) {
            // An address that starts with a slash is taken as a path on the example site; anything
            // else goes in as written, which lets a test pass a file address.
            links += "<list>" + (app.address.starts_with('/') ? site.url(app.address) : app.address) + "</list>";
            // Name and attributes are pasted in without escaping, so they have to be valid inside
            // XML already.
            images += "<Img Image=\"" + app.name + "\" " + app.attributes + "/>";
        }
        return "<r><download>" + links + "</download><functions>" + images +
               "</functions><section><set><subset>1,2</subset></set></section></r>";
    }

    /// Whether the strip feed and the splash feed become ready in a new run.
    std::pair<bool, bool> runFeeds()
    {
        restart();
        MoreApps::init();
        SplashScreenMoreApps::init();
        // Idle requests alone are not enough: the extra second lets the feeds finish with what
        // they received.
        host->runUntil([] { return !http().isBusy(); });
        child.wait(1s);
        return {MoreApps::isLoadingDone(), SplashScreenMoreApps::isLoadingDone()};
    }

    /// Runs the feeds with a new version of the list.
    void publish(const std::vector<Listed>& apps)
    {
        // The first list gets version 1 and later ones higher numbers, so both feeds see a change
        // and download it.
        serveVersion(std::to_string(++m_version));
        answerList({.body = listOf(apps)});
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_THAT(runFeeds(), Pair(true, true));
    }

    static std::vector<ClipPtr> icons()
    {
        return Child::seeAll([](const ClipPtr& clip) { return clip->name() == "promotedApp"; });
    }

    std::vector<ClipPtr> showGrid()
    {
        LanternfoxStyle_Moreapp::show();
        child.wait(1500ms);
        return icons();
    }

private:
    int m_version = 0;
};

TEST_F(PromotionTest, EachFeedRefreshesByItsOwnRule)
{
    answerList({.body = listOf({{}})});
    // Each row runs on what the rows before it stored. The counts fit one feed that refreshes on
    // any different version and one that needs a higher one: going from 3 to 2 downloads once,
    // from 2 to 4 twice. The line break in "3\n" does not count, so "3" downloads nothing. "none"
    // is no number and downloads once each time it is served.
    const struct {
        const char* version;
        bool isStripReady;
        bool isSplashReady;
        int downloads;
    } runs[] = {{"", false, false, 0}, {"3\n", true, true, 2},  {"3", true, true, 0},    {"2", true, true, 1},
                {"4", true, true, 2},  {"none", true, true, 1}, {"none", true, true, 1}, {"4", true, true, 1}};
    for (const auto& run : runs) {
        // The site counts requests over the whole test, so each run is measured as a difference.
        const int before = requestsFor("/pictures/rocket.png");
        serveVersion(run.version);
        EXPECT_THAT(runFeeds(), Pair(run.isStripReady, run.isSplashReady)) << run.version;
        EXPECT_EQ(requestsFor("/pictures/rocket.png") - before, run.downloads) << run.version;
    }
    EXPECT_EQ(store(stripFeed.name).get("sets"), readJson(R"([["1", "2"]])"));

    // Without a version the feeds do not become ready, even though icons from earlier runs are
    // stored.
    answerBothFeeds("/versionInfo/", ".txt", {.status = 500});
    EXPECT_THAT(runFeeds(), Pair(false, false));
}

TEST_F(PromotionTest, ABadListIsRefusedBeforeAnyIconAndWritesNothingOutsideTheCache)
{
    std::vector<Answer> answers = badAnswers;
    // Each of these names follows a valid entry. That the valid icon is not requested either, as
    // checked below, shows that the whole list is examined before the first download.
    for (const char* name : {"../escaped.png", "/tmp/escaped.png", "a/escaped.png", "..\\escaped.png", "..", ""})
        answers.push_back({.body = listOf({{}, {.name = name}})});
    answers.push_back({.body = listOf({{}, {.address = "file:///etc/passwd"}})});
    // 49 valid entries are refused for their number alone; after them come an empty list and one
    // with a link but no image entry.
    answers.push_back({.body = listOf(std::vector<Listed>(49))});
    answers.push_back({.body = listOf({})});
    answers.push_back({.body = "<r><download><list>" + site.url("/pictures/rocket.png") + "</list></download></r>"});
    for (const Answer& bad : answers) {
        answerList(bad);
        EXPECT_THAT(runFeeds(), Pair(false, false)) << bad.body;
        EXPECT_FALSE(store(stripFeed.name).has("Data"));
    }
    EXPECT_EQ(requestsFor("/pictures/rocket.png"), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        EXPECT_THAT(entry.path().string(), Not(HasSubstr("escaped")));
}

TEST_F(PromotionTest, AnIconThatFailsKeepsTheFeedBack)
{
    // The first icon is good and the second fails, so one bad icon is enough to hold back the
    // whole feed.
    answerList({.body = listOf({{}, {.name = "bad.png", .address = "/bad"}})});
    for (const Answer& bad : {Answer{.status = 404}, Answer{.body = "x", .manner = Manner::Endless}}) {
        site.answer("/bad", bad);
        EXPECT_THAT(runFeeds(), Pair(false, false));
        // The version must not be stored after a failure, or the next run would take the list for
        // up to date.
        EXPECT_EQ(store(stripFeed.name).get("versionNumber").number(), 0);
    }
    for (int version = 0;
         const std::string& bytes : {*files().read("LoadingScreen.clip"), host->screenshot().scaled(2000, 600).toPng(),
                                     host->screenshot().scaled(1000, 10).toPng()}) {
        serveVersion(std::to_string(++version));
        site.serve("/bad", bytes);
        EXPECT_THAT(runFeeds(), Pair(false, false));
    }
}

TEST_F(PromotionTest, TheGridKeepsItsIconsOnThePanelAndThePlayButtonInReach)
{
    for (const Size screen : {Size{1024, 768}, {1920, 1080}, {3120, 1440}}) {
        for (const std::size_t count : {2, 7, 20}) {
            // Has to be set before publish(), whose restart() boots the app.
            setup.screen = screen;
            publish(std::vector<Listed>(count));
            const auto shown = showGrid();
            ASSERT_EQ(shown.size(), count);
            EXPECT_GT(shown[1]->x(), shown[0]->x());
            // Rows hold three icons, so the last one stands at x 0 only if it opens a row: 7 % 3
            // is 1, while 2 and 20 both leave 2.
            EXPECT_EQ(shown.back()->x() == 0, count % 3 == 1);

            // One unit of slack, so that rounding does not count as leaving the panel.
            const Rect room = Child::see("temp1")->stageBounds().grown(1);
            const Rect list = shown[0]->parent()->stageBounds();
            EXPECT_TRUE(room.contains(list.topLeft()) && room.contains({list.right(), list.bottom()}))
                << screen.width << " " << count;
            child.tap(shown[0]);
            child.tap("playClickableArea");
            // One link per pass, since publish() starts a new run with a fresh device record.
            EXPECT_THAT(device().openedLinks(), ElementsAre("https://example.org/app"));
            EXPECT_EQ(shell->homeScreens, 1);
            EXPECT_EQ(stage().childCount(), 0);
        }
    }
}

TEST_F(PromotionTest, TheGridOpensOnlyWebAndStoreLinksAndSizesIconsThatHaveNoScale)
{
    // The scales are missing, not a number, negative or far too large, and all shown icons end up
    // with the same height. The last entry, of type html, gets no place in the grid, hence four
    // icons for five entries.
    publish({{R"(type="appstore" ImageClicklink="file:///etc/passwd")"},
             {R"(type="appstore" scale="big" ImageClicklink="mailto:a@example.org")"},
             {R"(type="appstore" scale="-1" ImageClicklink="market://details?id=a")"},
             {R"(type="other" scale="1e9" ImageClicklink="https://example.org/")"},
             {R"(type="html" ImageClicklink="https://example.org/")"}});
    const auto shown = showGrid();
    EXPECT_THAT(shown, SizeIs(4));
    for (const auto& icon : shown) {
        EXPECT_NEAR(icon->height(), 216, 0.01);
        child.tap(icon);
    }
    // The file and mailto links are refused, and the web link does not open because its entry has
    // the type "other".
    EXPECT_THAT(device().openedLinks(), ElementsAre("market://details?id=a"));
}

TEST_F(PromotionTest, AGridWithNothingToShowLeadsOn)
{
    publish({{R"(type="html")"}});
    EXPECT_THAT(showGrid(), IsEmpty());
    // An empty grid would leave the child with nothing to do, so the app goes to the home screen
    // by itself.
    EXPECT_EQ(shell->homeScreens, 1);
}

TEST_F(PromotionTest, TheStripSpacesItsIconsAndCanBeBuiltAgain)
{
    publish(std::vector<Listed>(12));
    // Made outside the loop so that both strips are built on the same clip, the second after the
    // first is gone.
    const auto promoClip = Clip::make();
    for (const std::size_t visit : {1, 2}) {
        {
            const DynamicMoreApps strip(promoClip);
            const auto shown = icons();
            EXPECT_NEAR(promoClip->y(), 1080 * 0.725, 0.01);
            EXPECT_NEAR(shown[0]->stageBounds().x, 48, 0.01);
            EXPECT_NEAR(shown[0]->stageBounds().centre().y, 972, 0.01);
            // The step is 274.8, so the twelfth icon starts about 3023 to the right of the first,
            // well off the screen, and has to be dragged into view.
            EXPECT_NEAR(shown[1]->x() - shown[0]->x(), 1.4 * 162 + 48, 0.01);
            child.trace({{1900, 972}, {10, 972}});
            child.wait(3s);
            EXPECT_LT(shown.back()->stageBounds().right(), 1920);
            child.tap(shown.back());
            // Both visits belong to one run, so the links add up: one after the first, two after
            // the second.
            EXPECT_THAT(device().openedLinks(), SizeIs(visit));
        }
        // The strip went out of scope with the block above and must have taken its clips off the
        // stage.
        EXPECT_EQ(stage().childCount(), 0);
    }
}

TEST_F(PromotionTest, APageStaysOpenOnlyBehindATrustedStoreLink)
{
    for (const bool isStoreLink : {true, false}) {
        const std::string link = isStoreLink ? "get?asin=B0Ab1" : "back";
        // The huge letters make the link cover the middle of the page, where the tap below lands.
        site.serve("/page", "<a href='" + link + "' style='font-size: 900px'>WWW</a>");
        publish({{R"(type="html" ImageClicklink=")" + site.url("/page") + "\""}});
        const DynamicMoreApps strip(nullptr);
        child.tap("promotedApp");
        settle();
        child.tapAt(Global::stageCenter());
        // A store link opens the store and leaves the page up; the other link closes the page and
        // opens nothing.
        EXPECT_EQ(bool(Child::see("close")), isStoreLink);
        EXPECT_EQ(device().openedLinks().size(), isStoreLink ? 1 : 0);
    }
}

TEST_F(PromotionTest, AStoreLinkInAPageNeedsOurHostAndAPlainIdentifier)
{
    // The services are built from the settings, so the change takes effect only after restart().
    settings.contentStorage = "https://files.example.org/apps/";
    restart();
    // In turn: the host as a mere prefix, as part of the path and as a user name, then plain http,
    // extra text after the identifier, an empty identifier, and none at all.
    for (const char* location : {
             "https://files.example.org.evil.example/?asin=A1",
             "https://evil.example/https://files.example.org/?asin=A1",
             "https://files.example.org@evil.example/?asin=A1",
             "http://files.example.org/?asin=A1",
             "https://files.example.org/?asin=A1&intent=buy",
             "https://files.example.org/?asin=",
             "https://files.example.org/back",
         })
        EXPECT_FALSE(Links::openAppNamedBy(location)) << location;
    // Host names ignore case, and the identifier ends where a second "asin=" begins.
    EXPECT_TRUE(Links::openAppNamedBy("https://FILES.example.org/get?asin=B0Ab1asin=C2"));
    EXPECT_THAT(device().openedLinks(), ElementsAre("amzn://apps/android?asin=B0Ab1"));
}

} // namespace
} // namespace pipkinvale
