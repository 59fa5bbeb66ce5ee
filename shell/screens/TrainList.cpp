/*
 * Builds the category list as a train whose landscape and wheels follow the scrolling. build()
 * lays out the scene and labels the wagons, and onSelectionTweenComplete() makes it live, either
 * at once or after the train has slid in. From then on a frame handler reads the scroller's
 * position and speed.
 */
#include "shell/screens/TrainList.h"

#include "platform/audio/Mixer.h"
#include "services/adverts/AdsHandler.h"
#include "shell/ShellClips.h"
#include "shell/shared/Utilities.h"
#include "shell/shared/loadFont.h"

namespace pipkinvale {
namespace {

constexpr double landscapeHeight = 1.01;
constexpr double trainHeight = 1.015;
constexpr double viewportSize = 1.05;
constexpr double homeButtonInset = 0.2;
constexpr Duration slideTime = 2s;
/// Degrees a frame, for each unit a millisecond that the train moves.
constexpr double wheelSpin = 30;

struct Layer {
    const char* name;
    /// The train moves this many times as fast.
    double distance;
};
constexpr Layer layers[] = {{"floor", 2}, {"mountain", 9}, {"clouds", 10}};

/// A language whose word changes for a single item has a second entry for that.
Caption countCaption(const std::string& kind, int count)
{
    const Caption single = Language::text("GamesType Single", kind);
    // The single form needs both a count of 1 and a text of its own; otherwise the ordinary entry
    // is used, even for 1.
    return (count == 1 && !single.text.empty() ? single : Language::text("GamesType", kind)).withCount(count);
}

// Gathered once, so that the frame handler need not search the wagons each time.
std::vector<ClipPtr> wheelsOf(const ClipPtr& train)
{
    std::vector<ClipPtr> wheels = train->child("driver")->clips("wheel");
    for (const ClipPtr& wagon : train->child("buttons")->clips())
        std::ranges::copy(wagon->clips("wheel"), std::back_inserter(wheels));
    return wheels;
}

} // namespace

void TrainList::build(Entry entry)
{
    AdsHandler::hideBannerAd();
    const ClipPtr landscape = m_screen->child("bg");
    Utilities::layOut(landscape, landscapeHeight, {});
    // Width and height are set separately, so the sky may lose its proportions to cover the
    // screen.
    if (const Size screen{Global::width(), Global::height()}; stretchesPictures(screen)) {
        const ClipPtr sky = landscape->child("background");
        sky->setWidth(screen.width);
        sky->setHeight(screen.height);
    }

    const ClipPtr train = m_screen->child("mc");
    showLanguageFrame(train);
    // The smoke must not count towards the train's height.
    train->child("driver.smoke")->gotoAndStop(1);
    Utilities::layOut(train, trainHeight, {});
    train->child("driver.smoke")->gotoAndStop(2);
    for (const ClipPtr& wagon : train->child("buttons")->clips())
        label(wagon);
    AddHomeButton(homeButtonInset);
    AddSettingButton();

    // Coming from the home screen, the given position is ignored: the train slides in and starts
    // at 0.
    if (!entry.fromHomeScreen)
        return onSelectionTweenComplete(train, entry.position);
    mixer().play(m_scope, "train whistle.mp3");
    m_scope.tween(train, slideTime).from(Property::X, Global::width()).then([this, train] {
        onSelectionTweenComplete(train, 0);
    });
}

void TrainList::label(const ClipPtr& wagon) const
{
    const Category category(wagon->name());
    // For a category the prefix names both the text block and the entry in it.
    caption(wagon, category.prefix(), "Animated MoreApps");
    if (const ClipPtr badge = wagon->find("gamesCnt")) {
        const int count = m_catalogue.Count_gameNumber(category.key());
        loadFont::initFont(badge->textField("txt"), countCaption(category.kindName(), count));
    }
}

// The list is not ready before this, so the wagons take no taps while the train slides in.
void TrainList::onSelectionTweenComplete(const ClipPtr& train, double position)
{
    const Point corner = Global::at(viewportSize, viewportSize);
    AddSelectionScreenListeners(train, train->child("buttons"), Rect::between({}, corner), position);
    const auto follow = [this, wheels = wheelsOf(train)] { parallexScroll(wheels); };
    // Run once by hand, so that the landscape already fits a restored position before the first
    // frame.
    follow();
    // Must not outlive the scroller, which the handler uses without a check; destroy() closes this
    // scope first.
    m_scope.everyFrame(follow);
    // The banner was hidden in build() and is considered again only when the train stands.
    AdsHandler::check_n_showBannerAd_forTop();
}

void TrainList::parallexScroll(const std::vector<ClipPtr>& wheels) const
{
    // At position 300 the floor stands at -150 and the clouds at -30, so the farther layers seem
    // to move more slowly.
    for (const Layer& layer : layers)
        m_screen->child("bg")->child(layer.name)->setX(-position() / layer.distance);
    // At a speed of 0.5 each wheel turns back 15 degrees a frame; at 0 the wheels are left alone.
    if (const double speed = m_scroller->speed(); speed != 0)
        for (const ClipPtr& wheel : wheels)
            wheel->setRotation(wheel->rotation() - wheelSpin * speed);
}

} // namespace pipkinvale
