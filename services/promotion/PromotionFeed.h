#pragma once

#include "platform/data/Value.h"
#include "platform/render/Image.h"
#include "platform/storage/Files.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// What tells the two feeds apart.
struct FeedRow {
    /// Names the cache folder and the store.
    const char* name;
    /// Names the version file and the list in the content storage.
    const char* remoteName;
    /// Whether any other version wipes the cache. Otherwise only a newer one counts, and overwrites it.
    bool wipesOnChange;
};

/// One of our other apps, with its icon.
struct PromotedApp {
    /// "appstore" for a link that the system opens, "html" for a page that the web view shows.
    std::string type;
    std::string clickLink;
    /// The icon's height in the grid, as a fraction of the screen's.
    double scale = 0;
    Image icon;

    /// A new clip that shows the icon, with its corner at the origin.
    ClipPtr makeIcon(double heightFraction) const;
};

/// Checks a feed's version, refreshes its cache when that is due, and loads the icons: once in a run, one step at a
/// time. Any failure leaves it not ready until the next run.
class PromotionFeed {
public:
    PromotionFeed(const FeedRow& row, std::string contentStorage);

    void start();
    bool isReady() const { return m_ready; }
    const std::vector<PromotedApp>& apps() const { return m_apps; }

private:
    void download(const std::string& address, std::size_t sizeLimit, std::function<void(const std::string&)> arrived);
    void compareVersion(double remote);
    void refresh(const std::string& xml);
    void downloadIcon(std::size_t index);
    void commit();
    void loadIcon(std::size_t index);
    std::string remoteFile(const std::string& folder, const std::string& extension) const;
    FileRef cacheFile(const std::string& name) const;

    const FeedRow& m_row;
    std::string m_contentStorage;
    /// What the store will hold once every icon has been written.
    Value m_refreshed;
    std::vector<PromotedApp> m_apps;
    bool m_ready = false;
    Scope m_pass;
};

/// The app's one feed of a row.
template <const FeedRow& row>
class FeedOf : public Current<FeedOf<row>> {
public:
    explicit FeedOf(std::string contentStorage) : m_feed(row, std::move(contentStorage)) {}

    static void init() { FeedOf::current().m_feed.start(); }
    static bool isLoadingDone() { return FeedOf::current().m_feed.isReady(); }
    static const std::vector<PromotedApp>& getLoadedImages() { return FeedOf::current().m_feed.apps(); }

private:
    PromotionFeed m_feed;
};

inline constexpr FeedRow stripFeed{"DynamicMoreApps", "GVduvizevud_Android", false};
inline constexpr FeedRow splashFeed{"SplashScreenMoreApps", "GVduvizevud-lanternfoxstyle_Android", true};

/// Fills the strip of the home screen.
using MoreApps = FeedOf<stripFeed>;
/// Fills the grid after the splash.
using SplashScreenMoreApps = FeedOf<splashFeed>;

} // namespace pipkinvale
