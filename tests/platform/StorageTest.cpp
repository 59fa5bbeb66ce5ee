/*
 * Checks what reaches the disk, and what survives when writing fails, a file is damaged or the
 * process dies. The storage tests write through one host, then call restart() to get a fresh one
 * on the same folders, so that what they read next comes from files and not from memory. Some
 * tests also change the files directly between those steps. The last test loads clips and pictures
 * from storage and follows their callbacks through a scope.
 */
#include "platform/clip/ClipFormat.h"
#include "platform/data/Json.h"
#include "platform/storage/Loading.h"
#include "tests/platform/StageFixture.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

namespace platform {
namespace {

using namespace ::testing;

/// Folders that outlast a run of the app.
class Storage : public Test {
protected:
    // The old host is destroyed before the new one is built, so two never use the folders at once.
    // References into the old host, such as its log, dangle after this call.
    HeadlessHost& restart()
    {
        m_host.reset();
        return m_host.emplace(RuntimeSetup{.folders = {path("app"), path("data"), path("pack")}});
    }

    std::string path(const std::string& name) const { return m_disk.path() + "/" + name; }

private:
    // Declared before the host, so that it is destroyed after it and the folders exist for as long
    // as the host does.
    TemporaryFolder m_disk;
    std::optional<HeadlessHost> m_host;
};

// Thirds and sevenths have no exact short decimal form, so comparing a stroke after a restart also
// shows that numbers keep their full precision. The same count gives an equal value on each call.
Value longStroke(int points)
{
    Value stroke;
    for (int i = 0; i < points; ++i)
        stroke.append(Value::Record{{"curX", i / 3.0}, {"curY", i / 7.0}});
    return stroke;
}

TEST_F(Storage, RootsAreApartAndPathsAreExact)
{
    writeFile(path("app/Sfx/it's 100% (new).mp3"), "app");
    writeFile(path("pack/Sfx/b"), "pack");
    restart();
    EXPECT_EQ(files().read("Sfx/it's 100% (new).mp3"), "app");
    EXPECT_EQ(files().read({Root::AssetPack, "Sfx/b"}), "pack");
    // In turn: a name in the wrong case, a file that lies in the other root, and a folder.
    for (const char* missing : {"sfx/it's 100% (new).mp3", "Sfx/b", "Sfx"})
        EXPECT_FALSE(files().exists(missing)) << missing;
    EXPECT_FALSE(files().write("Sfx/c", "content is read-only"));
}

TEST_F(Storage, NoPathLeavesItsRoot)
{
    writeFile(path("secret"), "kept");
    restart();
    ASSERT_TRUE(files().write({Root::Storage, "a/b"}, "kept"));
    // The explicit length of 5 keeps the zero byte and the "c" after it. Without it the string
    // would end at "a/b", a file that does exist.
    for (const std::string& bad : {path("secret"), std::string("../secret"), std::string("a/../../secret"),
                                   std::string("a/b\0c", 5), std::string("."), std::string()}) {
        EXPECT_FALSE(files().read({Root::Storage, bad})) << bad;
        EXPECT_FALSE(files().write({Root::Storage, bad}, "changed")) << bad;
        EXPECT_FALSE(files().remove(bad)) << bad;
    }
    // A store with such a name still works, but must not become a file two folders above the
    // stores, which is where secret.json would be.
    EXPECT_TRUE(store("../../secret").set("key", 1));
    EXPECT_FALSE(readFile(path("secret.json")));
    EXPECT_EQ(readFile(path("secret")), "kept");
    EXPECT_EQ(files().read({Root::Storage, "a/b"}), "kept");

    EXPECT_TRUE(files().remove("a/"));
    EXPECT_FALSE(files().exists({Root::Storage, "a/b"}));
}

TEST_F(Storage, StoresAreSharedByNameAndOutlastTheRun)
{
    restart();
    store("art").set("off", false);
    // The text "true" has to come back as text, apart from the boolean stored beside it.
    store("art").set("word", "true");
    store("art").set("gone", 1);
    store("art").erase("gone");
    // This value is assigned through a reference, with no call to set, and must be saved all the
    // same.
    store("art").edit("page") = longStroke(20'000);
    store("wiped").set("key", 1);
    store("wiped").clear();

    restart();
    EXPECT_TRUE(store("art").all() == Value::Record({{"off", false}, {"word", "true"}, {"page", longStroke(20'000)}}));
    EXPECT_THAT(store("wiped").all(), IsEmpty());
}

TEST_F(Storage, ALargeValueIsReadWrittenAndLostOnItsOwn)
{
    restart();
    for (const char* page : {"grows", "shrinks", "goes", "damaged"})
        store("art").set(page, longStroke(2'000));
    // Written while the first host still runs; the next one meets it as a large value whose file
    // is cut short.
    writeFile(path("data/stores/art.large/damaged.json"), "[{");

    auto& log = restart().log();
    files().setWritesFail(true);
    EXPECT_FALSE(store("art").set("grows", longStroke(3'000)));
    store("art").release("grows"); // it is not safe yet, and must stay
    files().setWritesFail(false);
    EXPECT_TRUE(store("art").set("shrinks", Value::List{}));
    store("art").release("grows");
    EXPECT_TRUE(store("art").get("grows") == longStroke(3'000));
    store("art").release("grows");
    EXPECT_TRUE(store("art").erase("goes"));
    // The damaged value still counts as present, because nothing has read it yet. That is also why
    // the log holds just the warning about the failed write.
    EXPECT_TRUE(store("art").has("damaged"));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("full")));
    EXPECT_FALSE(readFile(path("data/stores/art.large/goes.json")));

    restart();
    EXPECT_TRUE(store("art").get("grows") == longStroke(3'000));
    EXPECT_EQ(store("art").get("shrinks"), Value::List{});
    EXPECT_FALSE(store("art").has("goes"));
    // Reading it finds the damage: the value is absent and its file is set aside under another
    // name.
    EXPECT_TRUE(store("art").get("damaged").isAbsent());
    EXPECT_EQ(readFile(path("data/stores/art.large/damaged.json.damaged")), "[{");
}

TEST_F(Storage, AReleasedSmallValueIsFreedWithoutLosingIt)
{
    const std::string ownFile = path("data/stores/art.large/page.json");
    restart();
    store("art").set("page", longStroke(20));
    files().setWritesFail(true);
    store("art").release("page"); // it could not be moved out, and must stay
    files().setWritesFail(false);
    EXPECT_FALSE(readFile(ownFile));
    EXPECT_TRUE(store("art").get("page") == longStroke(20));

    store("art").release("page");
    // Freed: what is read next is what the disk holds.
    writeFile(ownFile, "[1]");
    // Getting the text planted on disk proves that the release dropped the copy in memory.
    EXPECT_EQ(store("art").get("page"), Value::List{1});
    writeFile(ownFile, writeJson(longStroke(20)));
    // This release must drop the planted value without writing it over the file just restored. The
    // next set then writes the store while the page is out of memory, and must not lose track of
    // it.
    store("art").release("page");
    EXPECT_TRUE(store("art").set("other", 1));

    restart();
    EXPECT_TRUE(store("art").get("page") == longStroke(20));
    // A change brings it back into the main file.
    EXPECT_TRUE(store("art").set("page", longStroke(30)));
    EXPECT_FALSE(readFile(ownFile));
    restart();
    EXPECT_TRUE(store("art").all() == Value::Record({{"page", longStroke(30)}, {"other", 1}}));
}

TEST_F(Storage, ADamagedStoreIsSetAsideAndReadsAsEmpty)
{
    // An empty file, a record cut short, valid JSON that is no record, and bytes that are not
    // UTF-8. Each round replaces the copy set aside by the round before.
    for (const char* damage : {"", "{\"play\":\"o", "[1]", "\xFF\xFE\x01"}) {
        writeFile(path("data/stores/switch.json"), damage);
        auto& log = restart().log();
        EXPECT_THAT(store("switch").all(), IsEmpty());
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("damaged")));
        EXPECT_EQ(readFile(path("data/stores/switch.json.damaged")), damage);
        EXPECT_TRUE(store("switch").set("play", "on"));
    }
}

TEST_F(Storage, AFailedWriteIsReportedAndMadeUpFor)
{
    auto& log = restart().log();
    files().setWritesFail(true);
    EXPECT_FALSE(store("switch").set("play", "off"));
    EXPECT_EQ(store("switch").get("play"), Value("off"));
    EXPECT_THAT(log.warnings, SizeIs(1));

    files().setWritesFail(false);
    // The value equals the one in memory, yet it must be written, because the disk never received
    // it. Skipping equal values would leave no file here.
    EXPECT_TRUE(store("switch").set("play", "off"));
    EXPECT_EQ(readFile(path("data/stores/switch.json")), R"({"play":"off"})");
}

TEST_F(Storage, ADiskThatFillsUpMidwayKeepsTheOldFile)
{
    restart();
    files().write({Root::Storage, "picture"}, "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit is lowered. Keeping the hard limit lets the process raise the soft one
    // again afterwards.
    const rlimit small{1000, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default; when it is ignored, the
    // write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // Two sizes, since a short text may sit in a buffer and fail at the flush, while a long one
    // fails during the writing. The results are checked after the limit is lifted, as it binds
    // whatever the process writes.
    const bool wroteShort = files().write({Root::Storage, "picture"}, std::string(2000, 'x'));
    const bool wroteLong = files().write({Root::Storage, "picture"}, std::string(200'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(wroteShort);
    EXPECT_FALSE(wroteLong);
    EXPECT_EQ(files().read({Root::Storage, "picture"}), "old");
}

TEST_F(Storage, AProcessKilledDuringAWriteLeavesAWholeStore)
{
    // The versions differ in both letter and length, so a mixed or shortened page equals neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    restart();
    store("art").set("page", versions[0]);
    for (int attempt = 1; attempt <= 20; ++attempt) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Loops forever in the child, where fork returned 0, and not at all in the parent.
        for (int turn = 0; writer == 0; ++turn)
            store("art").set("page", versions[turn % 2]);
        // Waiting from 1 to 20 ms makes the kill land at different moments of a write.
        std::this_thread::sleep_for(attempt * 1ms);
        kill(writer, SIGKILL);
        // Waits until the child is gone, so that it cannot write while the new host reads.
        waitpid(writer, nullptr, 0);

        restart();
        ASSERT_TRUE(std::ranges::count(versions, store("art").get("page").text()));
    }
}

using Loading = StageFixture;

TEST_F(Loading, EachLoadReportsOneOutcomeLaterUnlessItsScopeCloses)
{
    files().write({Root::Storage, "good.clip"}, writeClip({.root = tile(3)}));
    files().write({Root::Storage, "good.png"}, host.screenshot().toPng());
    files().write({Root::Storage, "bad"}, "neither a clip nor a picture");
    const auto failed = [this](const std::string&) { heard.push_back("failed"); };
    const auto clip = [this](auto file) { heard.push_back(std::to_string(file->root()->totalFrames())); };
    const auto picture = [this](const Image& image) { heard.push_back(std::to_string(image.width())); };

    loadClipFile(scope, {Root::Storage, "good.clip"}, clip, failed);
    loadImage(scope, {Root::Storage, "good.png"}, picture, failed);
    loadClipFile(scope, {Root::Storage, "bad"}, clip, failed);
    loadImage(scope, {Root::Storage, "bad"}, picture, failed);
    loadImage(scope, "absent.png", picture, failed);
    {
        // This scope closes at the brace, before the loop takes a step, so neither callback may
        // run.
        Scope left;
        loadClipFile(left, {Root::Storage, "good.clip"}, clip, failed);
    }
    EXPECT_THAT(heard, IsEmpty());
    host.step();
    EXPECT_THAT(heard, ElementsAre("3", "1000", "failed", "failed", "failed"));
    // Takes the expected errors out of the log, as the fixture's destructor fails the test if any
    // remain.
    EXPECT_THAT(std::exchange(host.log().errors, {}), ElementsAre(HasSubstr("bad"), HasSubstr("absent.png")));
}

} // namespace
} // namespace platform
