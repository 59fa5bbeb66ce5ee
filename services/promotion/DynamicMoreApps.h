#pragma once

#include "platform/device/WebView.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The strip of our other apps along the bottom of the home screen. It is on the stage for as long as it lives.
class DynamicMoreApps {
public:
    /// Shows the apps of the strip feed, which must be ready, and lifts the home screen's promotion clip, if there is
    /// one, above itself.
    explicit DynamicMoreApps(const ClipPtr& promoClip);

private:
    ClipPtr layOutIcons(double stripHeight);
    void offerPage(const ClipPtr& icon, const std::string& link);

    std::optional<WebView> m_webView;
    Scope m_strip;
};

} // namespace pipkinvale
