/*
 * Loads the grid clip, fills it with the icons of the splash feed and waits for the play button. A
 * list that is short enough is shrunk to fit the panel and centred; a taller one goes into a
 * vertical scroller. A missing clip, a failed load, a feed with nothing for the grid and the play
 * button all lead to end, which closes the screen and sends the player home.
 */
#include "services/promotion/LanternfoxStyle_Moreapp.h"

#include "services/Links.h"
#include "services/ShellForServices.h"
#include "services/promotion/PromotionFeed.h"
#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/FrameRates.h"
#include "shell/shared/StageEvents.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {
namespace {

constexpr const char* gridClip = "InApp/GridMoreapps.clip";
constexpr int columns = 3;

// Fractions of the screen's height.
constexpr double gapSize = 0.05;
// Compared with the height of the list including its spacer: on a screen 1000 high, a list of more
// than 780 scrolls.
constexpr double tallestStillList = 0.78;

/// The grid has no web view, so it leaves pages out.
bool belongsInGrid(const PromotedApp& app)
{
    return app.type != "html";
}

/// Centres a list that does not scroll, and shrinks one that is too large for the panel.
void fit(Clip& icons, Size rows, const Rect& room)
{
    // Rows of 1200 by 900 in a room of 900 by 900 get the scale 0.75, the smallest of 1, 0.75 and
    // 1. A small list keeps its size, because the scale never exceeds 1.
    const double scale = std::min({1.0, room.width / rows.width, room.height / rows.height});
    icons.setScale(scale);
    icons.setPosition(room.centre() - Point{rows.width, rows.height} * (scale / 2));
}

} // namespace

void LanternfoxStyle_Moreapp::show()
{
    auto& self = current();
    const auto end = [&self] { self.end(); };
    self.m_screen.close();
    AssetLoaderAndroid::load(
        self.m_screen, gridClip, [&self](const ClipPtr& content) { self.open(content); }, end);
    if (!AssetLoaderAndroid::exists(gridClip))
        self.m_screen.soon(end);
}

void LanternfoxStyle_Moreapp::open(const ClipPtr& content)
{
    // True for an empty list as well. Asked before the shell is told of the grid, so that a grid
    // with nothing in it does not count as shown.
    if (std::ranges::none_of(SplashScreenMoreApps::getLoadedImages(), belongsInGrid))
        return end();
    ShellForServices::current().promotionGridShown();
    stage().setFrameRate(frameRates::menu);
    m_screen.attach(content, stage().handle());
    Utilities::fillScreen(content->child("bg"));
    m_screen.onTap(content->child("bg.playClickableArea"), [this] { end(); });
    Utilities::layOut(content->child("PromoGridApp"), Global::isWideScreen() ? 0.82 : 0.75, Global::at(0.12, 0.1));
    const Rect room = content->child("PromoGridApp.temp1")->stageBounds();

    const auto icons = Clip::make();
    // Measured before the spacer is added, so that fit centres the icons by their own size.
    const Size rows = layOutIcons(*icons);
    const auto spacer = content->child("blankMclip");
    Utilities::layOut(spacer, gapSize, {0, rows.height});
    icons->add(spacer);
    if (icons->height() > tallestStillList * Global::height())
        return scroll(icons, rows.width, room);
    fit(*icons, rows, room);
    content->add(icons);
}

Size LanternfoxStyle_Moreapp::layOutIcons(Clip& icons)
{
    const double gap = gapSize * Global::height();
    Point place{0, gap};
    for (const PromotedApp& app : SplashScreenMoreApps::getLoadedImages()) {
        if (!belongsInGrid(app))
            continue;
        const auto icon = app.makeIcon(app.scale);
        // The count covers only icons already placed, so a page that was skipped leaves no hole.
        // With a gap of 50 and icons 200 square, the first four land at (0, 50), (250, 50), (500,
        // 50) and (0, 300).
        if (icons.childCount() % columns != 0)
            place.x += icon->width() + gap;
        else if (icons.childCount() > 0)
            place = {0, place.y + icon->height() + gap};
        icon->setPosition(place);
        icons.add(icon);
        if (app.type == "appstore")
            m_screen.onTap(icon, [link = app.clickLink] { Links::openApp(link); });
    }
    // Measured from the origin, so the gap above the first row counts too, and the one added below
    // matches it. Two rows of the icons above give a height of 550.
    const Rect rows = icons.localBounds();
    return {rows.right(), rows.bottom() + gap};
}

void LanternfoxStyle_Moreapp::scroll(const ClipPtr& icons, double width, const Rect& room)
{
    // The window ends with the panel, whatever the screen's resolution, and keeps clear of the play button.
    const Point corner = Global::at(Global::isWideScreen() ? 0.183 : 0.199, 0.13);
    // Only the width limits the scale here, since the height can scroll.
    const double scale = std::min(1.0, (room.right() - corner.x) / width);
    icons->setScale(scale);
    const Rect window{corner.x, corner.y, width * scale, room.bottom() - corner.y};
    const auto scroller = Utilities::addScroll(
        m_screen, {.content = icons, .container = stage().handle(), .area = window, .axis = Axis::Vertical});
    // Shows that there is more below.
    scroller->jumpTo(scroller->maxPosition());
    scroller->glideTo(0, 1s);
}

void LanternfoxStyle_Moreapp::end()
{
    // Takes the grid down before the event goes out, and its play button with it.
    m_screen.close();
    stage().dispatch(events::GoToHomeScreen);
}

} // namespace pipkinvale
