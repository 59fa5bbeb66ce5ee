#pragma once

#include "platform/core/Scope.h"

namespace platform {

/// Shows a page of simple HTML over the stage. It runs no script, reads no local file and follows no link by itself.
/// It starts hidden, and leaves the stage when it is destroyed, which may happen inside its own callback.
class WebView {
public:
    WebView();
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    /// Fetches an http or https page and its pictures, shown or not. A failure is logged as a warning.
    void load(const std::string& url);
    bool isLoaded() const;

    /// In a box of the stage, with a close button. That button and the back key hide the view.
    void show(const Rect& window);
    void hide();
    bool isShowing() const;

    /// Hears the full address of each link that is tapped. The page stays; `load` goes there.
    void onLocationChanging(std::function<void(const std::string& url)> listener);

    /// Where on the stage the first link whose address contains `fragment` is, for tests.
    std::optional<Point> linkPosition(std::string_view fragment) const;

private:
    class View;

    std::unique_ptr<View> m_view;
};

} // namespace platform
