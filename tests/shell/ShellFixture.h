#pragma once

#include "app/App.h"
#include "platform/data/Strings.h"
#include "tests/shell/Probes.h"
#include "tests/shell/TestContent.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace pipkinvale {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

inline constexpr const char* menuTune = "GVDuvizevudbg.mp3";

/// The shell with its real screens, one category of plain buttons, and probes for content and services.
class ShellFixture : public ::testing::Test {
protected:
    void TearDown() override { end(); }

    /// Starts the app, in place of one that is running.
    void start(const std::string& categoryKey = "Puzzles_games")
    {
        end();
        probes.calls.clear();
        content.emplace(categoryKey);
        app.emplace(TestApp::Setup{.contentFolder = content->folder(), .makeApp = [this, settings = settings] {
                                       return std::make_unique<App>(settings, probes.providers(), probes.games());
                                   }});
    }
    void startOnCategory(const std::string& categoryKey = "Puzzles_games")
    {
        start(categoryKey);
        app->openCategory(categoryKey);
    }
    void startInContent(const std::string& categoryKey = "Puzzles_games")
    {
        startOnCategory(categoryKey);
        app->launch("o_1");
    }

    static MainScript& shell() { return MainScript::Instance(); }
    Child& child() { return app->child; }
    void waitUntilReadyOn(Screen screen)
    {
        child().waitFor("the screen", [screen] { return shell().currFrame() == screen && shell().isReady(); });
    }
    /// In no time, so that it hits what moves, and whatever covers the node.
    static void tapAtOnce(const NodePtr& node)
    {
        const Point middle = node->stageBounds().centre();
        Input::current().press(0, middle);
        Input::current().release(0, middle);
    }

    /// What has been logged so far, which then fails the test no more.
    std::vector<std::string> takeErrors() { return std::exchange(app->host().log().errors, {}); }
    int timesCalled(const std::string& call) const { return int(std::ranges::count(probes.calls, call)); }
    int playTimeReports() const
    {
        return int(
            std::ranges::count_if(probes.events, [](const auto& name) { return contains(name, "played_time"); }));
    }

    /// Where the links lead; a test may change them before it starts the app.
    Settings settings{.website = "https://example.org",
                      .supportMail = "help@example.org",
                      .store = {"https://store.example.org", "this", "rhymes", "coloring", "games"}};
    Probes probes;
    std::optional<TestContent> content;
    std::optional<TestApp> app;

private:
    void end()
    {
        if (app) {
            EXPECT_THAT(app->errors(), IsEmpty());
        }
        app.reset();
    }
};

} // namespace pipkinvale
