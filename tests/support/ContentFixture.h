#pragma once

#include "shell/shared/SharedServices.h"
#include "tests/support/Child.h"

#include <gmock/gmock.h>

namespace pipkinvale {

/// The platform and the shared services over the built content pack, without the shell.
/// An error that the test does not claim with takeErrors() fails it.
class ContentFixture : public ::testing::Test {
protected:
    ContentFixture() { boot(); }
    ~ContentFixture() override { EXPECT_THAT(takeErrors(), ::testing::IsEmpty()); }

    /// Ends the run, if there is one, and starts another from `setup`, with the same storage.
    void boot()
    {
        scope.close();
        if (host) {
            EXPECT_THAT(takeErrors(), ::testing::IsEmpty());
        }
        shared.reset();
        host.emplace(setup);
        shared.emplace();
    }

    std::vector<std::string> takeErrors() { return std::exchange(host->log().errors, {}); }

    TemporaryFolder home;
    RuntimeSetup setup{.folders = {.application = PIPKINVALE_CONTENT_DIR,
                                   .storage = home.path() + "/storage",
                                   .assetPack = home.path() + "/pack"}};
    std::optional<HeadlessHost> host;
    std::optional<SharedServices> shared;
    Child child{[this] { host->step(); }};
    Scope scope;
};

} // namespace pipkinvale
