#pragma once

#include "services/Services.h"
#include "services/ShellForServices.h"
#include "shell/shared/StageEvents.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/ExampleSite.h"

namespace pipkinvale {

using namespace ::testing;
using platform::Action;
using platform::Value;
using Answer = tests::TestServer::Answer;
using Manner = Answer::Manner;

/// Every way in which a server can let the app down.
inline const std::vector<Answer> badAnswers{
    {.status = 500},
    {.body = "[{<garbage"},
    {.body = "garbage", .manner = Manner::Garbage},
    {.body = "{}", .manner = Manner::CutShort},
    {.body = "{", .manner = Manner::Endless},
    {.manner = Manner::Silent},
};

/// Notes what the services ask of the shell.
struct NotingShell : ShellForServices {
    void restartGateTimer() override { ++gateRestarts; }
    bool isInGame() const override { return inGame; }
    void promotionGridShown() override { ++gridsShown; }
    void promptForRating() override { ++ratingPrompts; }

    bool inGame = false;
    int gateRestarts = 0;
    int gridsShown = 0;
    int ratingPrompts = 0;
    int homeScreens = 0;
};

/// The services, talking to the example site.
class ServicesFixture : public ContentFixture {
protected:
    ServicesFixture() { restart(); }

    /// A new run with the present settings and the same storage.
    void restart()
    {
        scope.close();
        services.reset();
        boot();
        shell.emplace();
        services.emplace(settings);
        scope.onEvent(events::GoToHomeScreen, [this] { ++shell->homeScreens; });
    }

    /// Long enough for a prompt server to answer a whole chain of requests.
    void settle() { child.wait(700ms); }
    int requestsFor(const std::string& path) const { return int(site.requests(path).size()); }

    tests::ExampleSite site;
    Settings settings = Settings::read(site.settingsFile());
    std::optional<NotingShell> shell;
    std::optional<Services> services;
};

} // namespace pipkinvale
