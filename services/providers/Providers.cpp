/*
 * Builds the app's outside services from its settings, leaving a service null where its address is
 * empty. Flags and analytics each wrap one address and go through the document helpers. Rating
 * fetches nothing, but needs a store page to lead to, and so is made on a condition of its own.
 */
#include "services/providers/Providers.h"

#include "platform/device/Dialogs.h"
#include "services/Links.h"
#include "services/providers/Documents.h"
#include "services/providers/WebAdverts.h"
#include "services/providers/WebConsent.h"

namespace pipkinvale {
namespace {

/// The flags are the fields of one JSON document.
class WebFlags : public FlagService {
public:
    explicit WebFlags(std::string address) : m_address(std::move(address)) {}

    // The answer is written into m_flags when it arrives, so this service must outlive the owner's
    // tasks. A failed fetch keeps the flags of the last good one.
    void fetch(Scope& owner, Outcome fetched) override { fetchDocument(owner, m_address, m_flags, std::move(fetched)); }
    bool flag(const std::string& key) const override { return m_flags[key].boolean(); }

private:
    std::string m_address;
    Value m_flags;
};

/// Posts each event by itself, with nothing that tells one device or user from another.
class WebAnalytics : public AnalyticsService {
public:
    explicit WebAnalytics(std::string address) : m_address(std::move(address)) {}

    void send(const std::string& event, const Value& parameters) override
    {
        postDocument(m_posts, m_address, Value::Record{{"event", event}, {"parameters", parameters}});
    }

private:
    std::string m_address;
    // send() takes no owner, so the posts are tied to this service and not to whoever reported the
    // event.
    Scope m_posts;
};

/// Asks in a dialog, and leads to the app's store page.
class DialogRating : public RatingService {
public:
    void configure(RatingTexts texts) override { m_texts = std::move(texts); }
    bool requestReview() override { return false; }

    void showDialog(Scope& owner, Action rated) override
    {
        const Dialog dialog{m_texts.title, m_texts.message, {m_texts.rate, m_texts.decline, m_texts.later}};
        dialogs().show(owner, dialog, [rated = std::move(rated)](int button) {
            // Button 0 is the rate button, first in the list above. The other choices end here,
            // and `rated` never runs.
            if (button != 0)
                return;
            rated();
            Links::openStorePage(StoreApp::This);
        });
    }

private:
    RatingTexts m_texts;
};

template <class Provider, class... Args>
std::unique_ptr<Provider> ifSet(const std::string& address, const Args&... args)
{
    return address.empty() ? nullptr : std::make_unique<Provider>(address, args...);
}

} // namespace

Providers Providers::of(const Settings& settings)
{
    const auto& main = settings.adverts;
    // No banner unit is passed for the second network, and its appKey goes where the main one has
    // its interstitial unit.
    const auto& second = settings.secondAdverts;
    const bool isInStore = !settings.store.address.empty() && !settings.store.thisApp.empty();
    return {
        .flags = ifSet<WebFlags>(settings.remoteFlags),
        .analytics = ifSet<WebAnalytics>(settings.analytics),
        .adverts = ifSet<WebAdverts>(main.address, main.bannerUnit, main.interstitialUnit),
        .secondAdverts = ifSet<WebAdverts>(second.address, std::string(), second.appKey),
        .consent = ifSet<WebConsent>(main.consent),
        .rating = isInStore ? std::make_unique<DialogRating>() : nullptr,
    };
}

} // namespace pipkinvale
