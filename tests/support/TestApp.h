#pragma once

#include "shell/Screen.h"
#include "shell/catalogue/Catalogue.h"
#include "tests/support/Child.h"

namespace pipkinvale {

class App;
class MainScript;

/// The content pack that the build made, and its catalogue.
std::string builtContentFolder();
const Catalogue& builtCatalogue();

/// The whole app with its real content on a headless stage, and a child to play it.
class TestApp {
public:
    struct Setup {
        Size screen{1920, 1080};
        std::uint64_t seed = 1;
        DeviceProfile device;
        /// Empty: no settings, and so no connection.
        std::string settingsFile;
        /// Empty: the content pack that the build made.
        std::string contentFolder;
        /// For an app with other games or services than its own.
        std::function<std::unique_ptr<App>()> makeApp;
    };

    TestApp();
    explicit TestApp(Setup setup);
    ~TestApp();

    /// Ends the app and starts it again, with the storage and the pictures that it left.
    void restart();

    // Roads that the child takes by touch, from wherever it is. Each throws Stuck.

    /// The start of an app that has services: agrees to adverts and passes the promotion, to the home screen.
    void agreeToAdverts();
    void goToList();
    void openCategory(const std::string& category);
    /// Returns once the content runs and the transition has gone.
    const ButtonRecord& open(const std::string& category, const std::string& button);
    /// The same from the category screen.
    void launch(const std::string& button);
    /// Swipes the list or the category screen until that button is within reach.
    void scrollToAndTap(const std::string& name);
    /// By the back button, to the category screen.
    void leave();
    /// Taps the topmost close button, such as the rating popup's after every fifth visit. False when none shows.
    bool closePopup();
    /// Waits until no transition, load or advert is under way.
    void settle();

    bool isOn(Screen screen) const;
    bool isInContent() const;
    const MainScript& shell() const;
    HeadlessHost& host() { return *m_host; }
    /// All that was logged as an error so far, also before a restart.
    std::vector<std::string> errors() const;

    Child child{[this] { step(); }};
    /// Stands in for HeadlessHost::step, for a tool that times or interrupts the steps.
    std::function<void(HeadlessHost&)> stepper = &HeadlessHost::step;

private:
    void step() { stepper(*m_host); }
    void start();
    void goBack();

    Setup m_setup;
    TemporaryFolder m_home;
    std::vector<std::string> m_earlierErrors;
    std::unique_ptr<HeadlessHost> m_host;
    std::unique_ptr<App> m_app;
};

} // namespace pipkinvale
