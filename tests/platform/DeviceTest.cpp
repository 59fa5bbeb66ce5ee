/*
 * Drives the device services, dialogs, photo library and web view through a simulated host, with
 * touches for input and a local server for pages. Listeners add what they hear to one list, which
 * the tests compare with the expected order. Some answers, and page loads, arrive only as the host
 * steps or runs, so those tests let time pass before they look.
 */
#include "platform/device/WebView.h"
#include "tests/platform/StageFixture.h"
#include "tests/support/TestServer.h"

namespace platform {
namespace {

using namespace ::testing;

class OnDevice : public StageFixture {
protected:
    void tap(Point position)
    {
        input.press(0, position);
        host.step();
        input.release(0, position);
    }

    // Lets 400 ms pass before it looks for the button. A failed assertion leaves this helper but
    // not the test that called it.
    void choose(std::string_view label)
    {
        host.run(400ms);
        const ClipPtr button = dialogs().button(label);
        ASSERT_TRUE(button) << label;
        tap(button->stageBounds().centre());
    }

    // Answers are noted as numbers: a button's index as it is, false and true as 0 and 1.
    template <class Answer>
    std::function<void(Answer)> noteAnswer()
    {
        return [this](Answer answer) { heard.push_back(std::to_string(answer)); };
    }

    tests::TestServer server;
};

TEST_F(OnDevice, LifecycleListenersHearChangesOnly)
{
    device().onActivate(scope, note("front"));
    device().onDeactivate(scope, note("back"));
    // The device starts out active, so the first true changes nothing, nor does the second false.
    // One "back" and one "front" remain.
    for (const bool active : {true, false, false, true})
        device().setActive(active);
    EXPECT_THAT(heard, ElementsAre("back", "front"));
}

TEST(Date, IsLocalAndFollowsTheClock)
{
    // An hour ahead of UTC, one second before the year 2025 begins there.
    HeadlessHost host({.device = {.startedAt = 1'735'685'999'000, .aheadOfUtc = 1h}});
    EXPECT_THAT(device().date(), FieldsAre(2024, 12, 31, _));
    Loop::current().advanceTo(1s);
    EXPECT_THAT(device().date(), FieldsAre(2025, 1, 1, 1'735'686'000'000));
}

TEST_F(OnDevice, OpensNoLinkThatCouldRunSomething)
{
    for (const char* url : {"https://a.example", "file:///bin/sh", "/bin/sh", "smb://a/b", "mailto:a@b.example", ""})
        device().openLink(url);
    EXPECT_THAT(device().openedLinks(), ElementsAre("https://a.example", "mailto:a@b.example"));
}

TEST_F(OnDevice, ADialogIsModalUntilItIsAnswered)
{
    device().onBackKey(scope, note("app's back key"));
    scope.onPress(stage().handle(), note("stage"));
    dialogs().show(scope, {"Title", "Message", {"Yes", "No. Really!"}}, noteAnswer<int>());
    scope.onTap(box(stage().screen()), note("screen that came later"));
    host.step();
    tap({5, 5});
    // The second dialog lies over the first. The back key answers the second with -1, and the
    // first is then still there to be answered with 1, the index of its second button.
    dialogs().show(scope, {"Second"}, noteAnswer<int>());
    device().pressBackKey();
    choose("No. Really!");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("-1", "1"));

    dialogs().show(scope, {"Taken away"}, noteAnswer<int>()).cancel();
    EXPECT_FALSE(dialogs().showing());
    tap({5, 5});
    device().pressBackKey();
    EXPECT_THAT(heard, ElementsAre("stage", "screen that came later", "app's back key"));
}

TEST_F(OnDevice, PhotoPermissionIsAskedUntilItIsAnswered)
{
    photoLibrary().requestPermission(scope, noteAnswer<bool>());
    // The back key counts as a no for this request but decides nothing, so the next request asks
    // again.
    device().pressBackKey();
    EXPECT_EQ(photoLibrary().permission(), Permission::Undecided);
    photoLibrary().requestPermission(scope, noteAnswer<bool>());
    choose(PhotoLibrary::allowLabel);
    photoLibrary().requestPermission(scope, noteAnswer<bool>());
    EXPECT_FALSE(dialogs().showing());
    EXPECT_THAT(heard, ElementsAre("0", "1"));
    // With permission already granted no dialog appears, yet the answer waits for the next step
    // instead of coming inside the call.
    host.step();
    EXPECT_THAT(heard, ElementsAre("0", "1", "1"));
}

TEST_F(OnDevice, PhotosNeedPermissionAndRoomAndNeverOverwrite)
{
    const auto add = [this] { photoLibrary().add(scope, host.screenshot(), noteAnswer<bool>()); };
    add();
    photoLibrary().setPermission(Permission::Granted);
    add();
    add();
    EXPECT_FALSE(photoLibrary().saveFile("../card.jpg", "x"));
    EXPECT_TRUE(photoLibrary().saveFile("card.jpg", "x"));
    EXPECT_TRUE(photoLibrary().saveFile("card.jpg", "y"));
    EXPECT_EQ(files().read({Root::Storage, "SavedFiles/card.jpg"}), "x");
    EXPECT_EQ(files().read({Root::Storage, "SavedFiles/card (2).jpg"}), "y");
    files().setWritesFail(true);
    add();
    host.step();

    // In order: no permission yet, two pictures saved, and one lost to the failing writes.
    EXPECT_THAT(heard, ElementsAre("0", "1", "1", "0"));
    ASSERT_THAT(photoLibrary().saved(), ElementsAre("Picture 2024-06-15.jpg", "Picture 2024-06-15 (2).jpg"));
    EXPECT_TRUE(Image::decode(files().read({Root::Pictures, photoLibrary().saved()[1]}).value()));
}

TEST_F(OnDevice, TheWebViewReportsLinksAndMayGoInsideItsListener)
{
    server.serve("/apps/page", "<script>alert(1)</script><h1>Apps</h1><p><a href='shop?asin=1'>Shop</a></p>");
    auto view = std::make_unique<WebView>();
    view->onLocationChanging([&](const std::string& url) {
        // The listener destroys the view that is calling it and then still uses its captures, so
        // the listener has to stay alive until it returns.
        view.reset();
        heard.push_back(url);
    });
    view->load(server.url("/apps/page"));
    ASSERT_TRUE(host.runUntil([&] { return view->isLoaded(); }));
    EXPECT_EQ(stage().childCount(), 0);

    view->show(stage().screen());
    device().pressBackKey();
    EXPECT_FALSE(view->isShowing());
    view->show({100, 100, 800, 400});
    tap({500, 480});
    tap(view->linkPosition("shop").value());
    host.step();
    EXPECT_THAT(heard, ElementsAre(server.url("/apps/shop?asin=1")));
    EXPECT_THAT(server.requests(), SizeIs(1));
    EXPECT_EQ(stage().childCount(), 0);
}

TEST_F(OnDevice, TheWebViewShowsPicturesFromTheWebOnly)
{
    const std::string black = Image::capture(stage(), 300, 300, {}, Color{}).toPng();
    files().write({Root::Storage, "private.png"}, black);
    server.serve("/icon.png", black);
    const std::string local = *files().locate({Root::Storage, "private.png"});
    for (const std::string& source : {std::string("icon.png"), local, "file://" + local}) {
        server.serve("/", "<img src='" + source + "'>");
        WebView view;
        view.load(server.url());
        view.show(stage().screen());
        host.run(1s);
        // Pixel 150, 150 lies inside the 300 by 300 picture, so its colour tells whether the
        // picture was drawn.
        EXPECT_EQ(host.screenshot().pixel(150, 150) == Color{}, source == "icon.png") << source;
    }
}

TEST_F(OnDevice, TheWebViewRefusesAPageOfEndlessTables)
{
    // At 16 characters a round this makes 125 tables, each opened inside the cell of the one
    // before.
    std::string html;
    while (html.size() < 2000)
        html += "<TABLE><tr><td>x";
    server.serve("/", html);
    WebView view;
    view.load(server.url());
    host.run(1s);
    EXPECT_FALSE(view.isLoaded());
}

} // namespace
} // namespace platform
