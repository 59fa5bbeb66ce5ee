/*
 * Checks where AssetLoaderAndroid finds a file and what becomes of a load when its scope closes.
 * Copies of a clip with different frame counts lie in several folders, so the count that comes
 * back shows which copy was loaded. The callbacks come later than the call, so a case has to let
 * time pass before it looks.
 */
#include "shell/shared/AssetLoaderAndroid.h"

#include "platform/clip/ClipFormat.h"
#include "tests/support/ContentFixture.h"

namespace pipkinvale {
namespace {

using namespace ::testing;

class AssetLoaderTest : public ContentFixture {
protected:
    /// The number of frames tells the copies of a file apart.
    void writeClipOf(int frames, const std::string& path)
    {
        writeFile(home.path() + path, writeClip({.root = std::make_shared<Symbol>(Symbol{TimelineData{frames}})}));
    }

    // Returns "nothing" when neither callback has run, which is how a file that is not found ends.
    // The first check makes sure that load does not answer within the call itself.
    std::string outcomeOf(const std::string& path)
    {
        std::string outcome = "nothing";
        const auto loaded = [&](const ClipPtr& clip) { outcome = std::to_string(clip->totalFrames()) + " frames"; };
        AssetLoaderAndroid::load(scope, path, loaded, [&] { outcome = "failed"; });
        EXPECT_EQ(outcome, "nothing");
        child.wait(100ms);
        return outcome;
    }
};

TEST_F(AssetLoaderTest, LooksInTheAppThenTheStorageThenThePack)
{
    writeClipOf(2, "/storage/LoadingScreen.clip");
    writeClipOf(3, "/storage/Games/both.clip");
    writeClipOf(4, "/pack/both.clip");
    writeClipOf(5, "/pack/packed.clip");
    writeClipOf(6, "/outside.clip");
    writeFile(home.path() + "/storage/garbage.clip", "garbage");
    writeFile(home.path() + "/storage/Page/1.jpg", host->screenshot().scaled(8, 8).toJpeg());

    // The built LoadingScreen.clip has 1 frame and wins over the stored copy with 2. The pack
    // holds packed.clip at its top, yet it is found as "Games/packed.clip" and not by its bare
    // name.
    const std::pair<const char*, const char*> cases[] = {
        {"LoadingScreen.clip", "1 frames"}, {"Games/both.clip", "3 frames"}, {"Games/packed.clip", "5 frames"},
        {"Page/1.jpg", "1 frames"},         {"packed.clip", "nothing"},      {"../outside.clip", "nothing"},
        {"../packed.clip", "nothing"},      {"garbage.clip", "failed"},
    };
    for (const auto& [path, outcome] : cases)
        EXPECT_EQ(outcomeOf(path), outcome) << path;
    // Three files not found and one unreadable file make four errors.
    EXPECT_THAT(takeErrors(), AllOf(SizeIs(4), Contains(HasSubstr("garbage.clip"))));
}

TEST_F(AssetLoaderTest, ClosingTheScopeDropsAPendingLoadAndStopsALoadedFile)
{
    // With 500 frames the clip is still on its way after a second, so a halt can only come from
    // the close.
    writeClipOf(500, "/storage/long.clip");
    ClipPtr content;
    AssetLoaderAndroid::load(scope, "long.clip", [&](const ClipPtr& clip) { content = clip; });
    child.wait(1s);
    AssetLoaderAndroid::load(scope, "long.clip", [](const ClipPtr&) { ADD_FAILURE(); });
    scope.close();
    const int frame = content->currentFrame();
    child.wait(1s);
    EXPECT_GT(frame, 1);
    EXPECT_EQ(content->currentFrame(), frame);
}

} // namespace
} // namespace pipkinvale
