/*
 * Builds the strip in one go from the constructor: background, label, then a row of icons inside a
 * horizontal scroller. What a tap does depends on the type of the app: a link is opened through
 * Links, a page is shown in a web view that the icons share. Everything placed on the stage
 * belongs to m_strip and goes with it.
 */
#include "services/promotion/DynamicMoreApps.h"

#include "services/Links.h"
#include "services/promotion/PromotionFeed.h"
#include "shell/shared/Library.h"
#include "shell/shared/Utilities.h"
#include "shell/shared/loadFont.h"

namespace pipkinvale {
namespace {

// Fractions of the screen's height.
constexpr double stripSize = 0.2;
constexpr double labelSize = 0.075;
constexpr double iconSize = 0.15;
constexpr double spacerSize = 0.1;

} // namespace

DynamicMoreApps::DynamicMoreApps(const ClipPtr& promoClip)
{
    const double height = stripSize * Global::height();
    const Rect strip{0, Global::height() - height, Global::width(), height};

    const auto background = EmbeddedAssets::create("MoreAppsPanelBG");
    Utilities::layOut(background, stripSize, strip.centre());
    background->setWidth(strip.width);
    m_strip.attach(background, stage().handle());

    const auto label = EmbeddedAssets::create("Ads_GP");
    // The strip starts at 0.8 of the screen's height, so the label sits at 0.725.
    Utilities::layOut(label, labelSize, {0, strip.y - labelSize * Global::height()});
    loadFont::initFont(label->textField("newApps"), Language::text(Language::DYNAMIC_MORE_APPS, "New Apps"));
    m_strip.attach(label, stage().handle());
    if (promoClip)
        promoClip->setPosition(label->position());

    Utilities::addScroll(m_strip, {.content = layOutIcons(height), .container = stage().handle(), .area = strip});
}

ClipPtr DynamicMoreApps::layOutIcons(double stripHeight)
{
    const double margin = Global::width() / 40;
    const auto icons = Clip::make();
    double x = margin;
    for (const PromotedApp& app : MoreApps::getLoadedImages()) {
        const auto icon = app.makeIcon(iconSize);
        // An icon is 0.15 of the screen's height in a strip of 0.2, which leaves 0.025 above and
        // below it.
        Utilities::placing(icon, x, (stripHeight - icon->height()) / 2);
        icons->add(icon);
        // On a screen 2000 wide the margin is 50, so an icon 200 wide moves the next one on by 330
        // and leaves 130 between them.
        x += 1.4 * icon->width() + margin;
        // An app of any other type is shown but does not react to a tap.
        if (app.type == "appstore")
            m_strip.onTap(icon, [link = app.clickLink] { Links::openApp(link); });
        else if (app.type == "html")
            offerPage(icon, app.clickLink);
    }

    // Lets the last icon scroll fully into view.
    const auto spacer = EmbeddedAssets::create("BlankMc");
    Utilities::layOut(spacer, spacerSize, {x, stripHeight / 2});
    spacer->hide();
    icons->add(spacer);
    return icons;
}

/// There is one web view, so every such icon shows the page of the last one.
void DynamicMoreApps::offerPage(const ClipPtr& icon, const std::string& link)
{
    // Made for the first page only, so a feed without pages creates no web view.
    if (!m_webView) {
        m_webView.emplace();
        m_webView->onLocationChanging([this](const std::string& location) {
            if (!Links::openAppNamedBy(location))
                m_webView->hide();
        });
    }
    // The page is requested while the strip is being built, and a tap only has to show it.
    m_webView->load(link);
    m_strip.onTap(icon, [this] { m_webView->show(Global::screen()); });
}

} // namespace pipkinvale
