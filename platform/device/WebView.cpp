/*
 * Loads a page over HTTP and shows it in a scrolling box above the stage. Loading and showing are
 * independent: both lead to `showPage`, which does nothing until there is a page and an open
 * layer, so either may come first. One scope holds the requests, one the open view, and one the
 * current drawing, which is replaced whenever a page or a picture arrives. Hiding closes the view
 * but keeps the page for the next showing.
 */
#include "platform/device/WebView.h"

#include "platform/core/Log.h"
#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Overlay.h"
#include "platform/device/WebPage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/input/Scroller.h"
#include "platform/net/Http.h"
#include "platform/storage/Loading.h"

#include <set>

namespace platform {

using namespace overlay;

namespace {

/// A page is parsed and laid out on the app's thread.
constexpr std::size_t largestPage = 32 << 10;
/// Tables within tables are very slow to parse and lay out.
constexpr std::size_t mostTables = 6;
constexpr std::size_t mostPictures = 24;
constexpr int longestPictureSide = 2048;
/// Pages are written for a phone's coarser pixels.
constexpr double pageZoom = 2;

} // namespace

class WebView::View {
public:
    void load(const std::string& url)
    {
        // Drops the requests of an earlier load, so that a late answer cannot replace the newer
        // page or put a picture into it. The old page stays until the new one arrives.
        m_loading.close();
        http().send(m_loading, {.url = url, .sizeLimit = largestPage}, [this, url](const HttpResponse& response) {
            if (!response.ok())
                return logWarning("cannot load " + url + ": " + response.error);
            // Splitting gives one piece more than there are tables: six give 7 pieces and pass,
            // seven give 8 and are refused. Lower case makes "<TABLE" count too.
            if (split(lower(response.body), "<table").size() > mostTables + 1)
                return logWarning(url + " has too many tables");
            page.emplace(response.body, url);
            fetchPictures();
            showPage();
        });
    }

    void show(const Rect& window)
    {
        // Clears an earlier showing first, so layers never pile up. A box less than one unit wide
        // or high therefore leaves the view hidden.
        hide();
        if (window.width < 1 || window.height < 1)
            return;
        m_window = window;
        m_layer = openLayer(m_showing, "webView");
        m_layer->add(Shape::filled(Path::rectangle(window), white));
        // Has to come before `showPage`, which looks up the "corner" clip made here and would
        // throw without it.
        addCloseButton(m_showing, *m_layer, m_window, [this] { hide(); });
        device().captureBackKey(m_showing, [this] { hide(); });
        showPage();
    }

    void hide()
    {
        m_showing.close();
        m_scroller.reset();
        m_layer = nullptr;
        sheet = nullptr;
    }

    bool isShowing() const { return m_layer != nullptr; }

    std::optional<WebPage> page;
    /// The drawing of the page, while it shows.
    ClipPtr sheet;
    std::function<void(const std::string&)> locationListener;

private:
    void fetchPictures()
    {
        std::set<std::string> asked;
        // Asks for each address once, however often the page shows it, and stops at 24 different
        // ones. The size is tested first, so the set does not grow past that.
        for (const auto& url : page->pictureUrls())
            if (asked.size() < mostPictures && asked.insert(url).second)
                http().get(m_loading, url,
                           [this, url](const HttpResponse& response) { addPicture(url, response.body); });
    }

    void addPicture(const std::string& url, const std::string& bytes)
    {
        decodeImage(m_loading, bytes, longestPictureSide, [this, url](const std::optional<Image>& picture) {
            if (!picture)
                return;
            page->setPicture(url, *picture);
            // Draws the whole page again, because the picture's real size can shift everything
            // around it.
            showPage();
        });
    }

    void showPage()
    {
        if (!isShowing() || !page)
            return;
        m_drawing.close();
        sheet = Clip::make("page");
        // On a stage whose shorter side is 1080 the zoom is 2, so a box 1080 wide is laid out as a
        // page of 540.
        sheet->add(Bitmap::make(page->draw({m_window.width, m_window.height}, pageZoom * screenScale())));
        sheet->setPosition(m_window.topLeft());
        const ClipPtr viewport = Clip::make();
        // The drawing can be taller than the box, so the viewport cuts it to the box while it
        // scrolls.
        viewport->setWindow(Path::rectangle(m_window));
        viewport->add(sheet);
        m_drawing.attach(viewport, m_layer);
        // The new viewport lands above the close button, which has to come back on top to be seen
        // and tapped.
        m_layer->child("corner")->raise();
        m_scroller.emplace(m_drawing, Scroller::Setup{sheet, viewport, m_window, Axis::Vertical});
        // The bitmap sits at the sheet's origin, one pixel to the unit, so a point in the sheet is
        // already a pixel of the drawing, however far it has scrolled.
        m_drawing.onTap(sheet, [this](const TouchEvent& tap) { follow(page->linkAt(sheet->fromStage(tap.position))); });
    }

    void follow(const std::string& url) const
    {
        // A copy, since the listener may destroy the view.
        if (const auto listener = locationListener; listener && !url.empty())
            listener(url);
    }

    Rect m_window;
    ClipPtr m_layer;
    Scope m_loading;
    Scope m_showing;
    // Must stay below `m_showing`, from which it is initialised.
    Scope m_drawing{m_showing};
    std::optional<Scroller> m_scroller;
};

WebView::WebView() : m_view(std::make_unique<View>()) {}

WebView::~WebView() = default;

void WebView::load(const std::string& url)
{
    m_view->load(url);
}

bool WebView::isLoaded() const
{
    return m_view->page.has_value();
}

void WebView::show(const Rect& window)
{
    m_view->show(window);
}

void WebView::hide()
{
    m_view->hide();
}

bool WebView::isShowing() const
{
    return m_view->isShowing();
}

void WebView::onLocationChanging(std::function<void(const std::string&)> listener)
{
    m_view->locationListener = std::move(listener);
}

std::optional<Point> WebView::linkPosition(std::string_view fragment) const
{
    // A sheet is made only when there is a page, so testing the sheet covers both.
    const auto onPage = m_view->sheet ? m_view->page->linkPosition(fragment) : std::nullopt;
    return onPage ? std::optional(m_view->sheet->toStage(*onPage)) : std::nullopt;
}

} // namespace platform
