#pragma once

#include "GamesAS/stories/StoryHost.h"
#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/StageEvents.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale::stories {

/// Runs a table of its own over a story clip, as the shell runs a story, without the story's catalogue entry.
struct BareStory : AppFixture {
    using AppFixture::AppFixture;
    ~BareStory() override
    {
        if (host)
            host->removeAllStuff();
    }

    /// Waits for the named part of the first frame.
    void run(const std::string& clip, Story (*table)(), const std::string& part)
    {
        app.goToList();
        stage().setFrameRate(24);
        host.emplace(stage(), table);
        AssetLoader::load(scope, "SWFandMusic/StoryGames/" + clip + ".clip", [this](const ClipPtr& story) {
            // At the end the story leaves the stage, as the shell takes it away.
            scope.onEvent(events::BackFromGames, [this, gone = scope.attach(story, stage().handle())] {
                host->removeAllStuff();
                gone.cancel();
            });
            host->setHome(story, "");
        });
        child.waitFor(part, [part] { return Child::see(part) != nullptr; });
    }

    Scope scope;
    std::optional<StoryHost> host;
};

} // namespace pipkinvale::stories
