/*
 * Drives the app by touch along fixed routes, and at each stop lets the app's time run before the
 * child admires the screen under a name. The names reach whatever the caller has set as the
 * child's onAdmire, which is where pictures get taken. Steps build on the screen that the previous
 * one left, so their order matters, and an exception from one ends the whole walk.
 */
#include "tests/tools/tour/ShellWalks.h"

#include "shell/shared/Global.h"

namespace pipkinvale::tour {
namespace {

void admireAfter(TestApp& app, Duration time, const std::string& name)
{
    app.child.wait(time);
    app.child.admire(name);
}

/// Swipes along the list, a screenful at a time, until it goes no further.
void admireWholeList(TestApp& app, const std::string& name)
{
    const ClipPtr tile = Child::see(builtCatalogue().records().front().category.key());
    double before = HUGE_VAL;
    // The infinite start lets the first page through. With the tile at 100, then -1600, then still
    // -1600, the list gives two pictures: the last swipe moved it by less than one unit, which
    // ends the loop.
    for (int page = 1; tile->toStage({}).x < before - 1; ++page) {
        before = tile->toStage({}).x;
        admireAfter(app, 1500ms, name + "-" + std::to_string(page));
        app.child.pressAt(Global::at(0.95, 0.55));
        app.child.slideTo(Global::at(0.05, 0.55));
        app.child.wait(300ms); // so that it does not coast
        app.child.lift();
        app.child.wait(2s);
    }
}

void walkPromotions(TestApp& app)
{
    app.child.waitToReach("playClickableArea");
    admireAfter(app, 1500ms, "services-grid");
    app.child.tap("playClickableArea");
    app.child.waitToReach("rateUs");
    admireAfter(app, 500ms, "services-strip");
}

void walkAdverts(TestApp& app)
{
    const ButtonRecord& first = builtCatalogue().records().front();
    app.goToList();
    admireAfter(app, 1500ms, "services-top-banner");
    app.open(first.category.key(), first.key);
    admireAfter(app, 3s, "services-game");
    device().pressBackKey();
    admireAfter(app, 1s, "services-bottom-banner");
    app.child.tap("homeButton");
    // Pictured before the wait for the interstitial, while the loading is still to be seen.
    admireAfter(app, 600ms, "services-loading");
    app.child.waitToReach("interstitial");
    admireAfter(app, 3s, "services-interstitial");
    app.child.tap("close");
}

} // namespace

void walkMenus(TestApp& app, const std::vector<std::string>& categories,
               const std::function<void(const std::string& screen)>& rest)
{
    admireAfter(app, 1500ms, "splash");
    admireAfter(app, 5s, "home");
    rest("home");
    app.goToList();
    // The swipes leave the list at its far end, and that is the view that `rest` watches next.
    admireWholeList(app, "train");
    rest("train");
    for (const std::string& category : categories) {
        app.openCategory(category);
        admireAfter(app, 1600ms, category);
        rest(category);
    }
}

void walkPopups(TestApp& app)
{
    Child& child = app.child;
    app.goToList();
    child.tap("settingButton");
    admireAfter(app, 1s, "popup-settings");
    child.tap("languageSelector");
    admireAfter(app, 1s, "popup-languages");
    // Picking the language already in use leaves the later pictures in the same language.
    child.tap(Global::currentLanguage());
    child.tap("RateBtn");
    child.tap("star_4");
    admireAfter(app, 1s, "popup-rating");
    child.tap("CloseBtn");

    app.scrollToAndTap("DuroririzMoreApp");
    admireAfter(app, 2500ms, "popup-video");
    admireAfter(app, 5s, "popup-video-end");
    child.tapAt(Global::stageCenter());
    child.tap("one");
    child.tap("nine");
    admireAfter(app, 500ms, "popup-gate");
}

void walkServices(TestApp& app)
{
    admireAfter(app, 3s, "services-wait");
    admireAfter(app, 2s, "services-consent");
    app.child.tap("I agree");
    walkPromotions(app);
    walkAdverts(app);

    // The list is left for the home screen and entered again once this is set, so that the
    // pictures show a list opened with it on.
    store("BoxLayout_GP").set("showBoxLayout", true);
    app.goToList();
    app.child.tap("homeButton");
    app.goToList();
    admireWholeList(app, "boxes");
}

} // namespace pipkinvale::tour
