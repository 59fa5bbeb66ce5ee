/*
 * Runs the app on a headless host and finds ways through its screens by looking and touching. The
 * roads build on each other: open looks up the record, openCategory goes to the list and picks the
 * category, and launch picks the button. Before each touch they wait for the shell to be ready or
 * the target to show, because the app only moves on when the child's waiting steps the host.
 */
#include "tests/support/TestApp.h"

#include "app/App.h"
#include "platform/data/Strings.h"

namespace pipkinvale {

std::string builtContentFolder()
{
    return PIPKINVALE_CONTENT_DIR;
}

const Catalogue& builtCatalogue()
{
    // Parsed once, on the first call, and kept until the program ends, so the reference stays
    // valid across restarts.
    static const Catalogue catalogue =
        Catalogue::parse(readFile(PIPKINVALE_CONTENT_DIR "/AppButtonsData.txt").value_or("the content is not built"));
    return catalogue;
}

TestApp::TestApp() : TestApp(Setup{}) {}

TestApp::TestApp(Setup setup) : m_setup(std::move(setup))
{
    start();
}

TestApp::~TestApp() = default;

void TestApp::start()
{
    const Folders folders{.application = m_setup.contentFolder.empty() ? builtContentFolder() : m_setup.contentFolder,
                          .storage = m_home.path() + "/storage",
                          .pictures = m_home.path() + "/pictures"};
    // The seed goes up with each start: with the default 1, the first start gets 1 and the first
    // restart 2. Runs differ, yet a test repeats exactly the same series.
    m_host = std::make_unique<HeadlessHost>(RuntimeSetup{m_setup.screen, m_setup.seed++, folders, m_setup.device});
    m_app = m_setup.makeApp ? m_setup.makeApp() : std::make_unique<App>(m_setup.settingsFile);
}

void TestApp::restart()
{
    // The app goes before its host. The errors are copied in between, to include those logged
    // while the app shuts down and to save them before the log goes with the host.
    m_app.reset();
    m_earlierErrors = errors();
    m_host.reset();
    start();
}

std::vector<std::string> TestApp::errors() const
{
    std::vector<std::string> all = m_earlierErrors;
    all.insert(all.end(), m_host->log().errors.begin(), m_host->log().errors.end());
    return all;
}

const MainScript& TestApp::shell() const
{
    return m_app->shell();
}

bool TestApp::isOn(Screen screen) const
{
    return shell().currFrame() == screen;
}

bool TestApp::isInContent() const
{
    return isOn(Screen::Games) || isOn(Screen::StoryGames) || isOn(Screen::Songs);
}

void TestApp::settle()
{
    child.waitFor("the shell to settle", [this] { return shell().isReady(); });
}

void TestApp::agreeToAdverts()
{
    child.tap("I agree");
    child.tap("playClickableArea");
    child.waitToReach("promotedApp");
}

void TestApp::goToList()
{
    // One attempt goes back or forward by a screen or so, then allows a second for the list to
    // show. From a game, leave leads to the category screen, and the next attempt goes back from
    // there to the list.
    for (int attempt = 0; attempt < 40; ++attempt) {
        settle();
        if (isOn(Screen::SelectionScreen))
            return;
        if (isInContent())
            leave();
        else if (isOn(Screen::SubSelectionScreen))
            goBack();
        else if (isOn(Screen::HomeScreen))
            child.tapAt(stage().screen().centre());
        child.waitUpTo(1s, [this] { return isOn(Screen::SelectionScreen); });
    }
    throw Stuck("The way to the category list is barred");
}

void TestApp::openCategory(const std::string& category)
{
    goToList();
    scrollToAndTap(category);
    child.waitFor("the screen of " + category,
                  [this] { return isOn(Screen::SubSelectionScreen) && shell().isReady(); });
}

const ButtonRecord& TestApp::open(const std::string& category, const std::string& button)
{
    const ButtonRecord* record = builtCatalogue().find(category, button);
    if (!record)
        throw Stuck("The catalogue has no " + category + "/" + button);
    openCategory(category);
    launch(button);
    return *record;
}

void TestApp::launch(const std::string& button)
{
    scrollToAndTap(button);
    child.waitFor(button + " to open", [this] { return isInContent() && shell().isReady(); });
}

void TestApp::leave()
{
    settle();
    if (isInContent())
        goBack();
    child.waitFor("the category screen", [this] { return isOn(Screen::SubSelectionScreen) && shell().isReady(); });
}

bool TestApp::closePopup()
{
    const auto buttons = Child::seeAll([](const ClipPtr& clip) { return lower(clip->name()).starts_with("close"); });
    if (buttons.empty())
        return false;
    child.wait(1s); // it may still be sliding in
    // A button that has moved out of reach is passed over, since tap would wait for it and throw
    // in the end.
    if (Child::reach(buttons.back()))
        child.tap(buttons.back());
    child.wait(1s);
    return true;
}

void TestApp::goBack()
{
    closePopup();
    const ClipPtr button = child.waitToReach("homeButton");
    child.waitUntilStill(button);
    child.tap(button);
}

void TestApp::scrollToAndTap(const std::string& name)
{
    // A popup would cover the button, so it goes first.
    closePopup();
    child.waitFor("the button " + name, [&] { return Child::see(name) != nullptr; });
    const ClipPtr button = Child::see(name);
    const Rect screen = stage().screen();
    for (int swipe = 0; swipe < 40; ++swipe) {
        // A list that still moves would give a position that is out of date by the time of the
        // touch.
        child.waitUntilStill(button->parent());
        // On a screen 1920 wide, a button centred at x 2500 is 1540 off centre, more than the
        // 921.6 allowed. The way is cut to 1536, so the finger goes from x 1728 to x 192 and pulls
        // the list left.
        const double offCentre = button->toStage(button->localBounds().centre()).x - screen.centre().x;
        if (std::abs(offCentre) < 0.48 * screen.width && Child::reach(button))
            return child.tap(button);
        const double way = std::clamp(offCentre, -0.8 * screen.width, 0.8 * screen.width);
        const Point start{screen.centre().x + way / 2, 0.55 * screen.height};
        child.pressAt(start);
        child.slideTo(start - Point{way, 0}, 300ms);
        child.wait(300ms); // so that it does not coast
        child.lift();
    }
    throw Stuck("The button " + name + " cannot be scrolled into reach");
}

} // namespace pipkinvale
