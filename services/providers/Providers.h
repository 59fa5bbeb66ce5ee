#pragma once

#include "platform/data/Value.h"
#include "services/Settings.h"
#include "shell/shared/Prelude.h"

// What the app asks of outside services. None of them answers inside the call.

namespace pipkinvale {

using Outcome = std::function<void(bool succeeded)>;

class FlagService {
public:
    virtual ~FlagService() = default;

    virtual void fetch(Scope& owner, Outcome fetched) = 0;
    /// False for a key that the fetched configuration lacks.
    virtual bool flag(const std::string& key) const = 0;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void send(const std::string& event, const Value& parameters) = 0;
};

/// Lies above the stage while it is shown and loaded. Destroying it ends its load and takes it away.
class Banner {
public:
    enum class Format { StandardAtTop, AdaptiveAtBottom };

    virtual ~Banner() = default;

    virtual void setShown(bool shown) = 0;
};

/// Covers the screen and deactivates the app until it is dismissed. It can be shown once.
class Interstitial {
public:
    virtual ~Interstitial() = default;

    virtual bool isLoaded() const = 0;
    virtual void show(Action dismissed) = 0;
};

inline bool isReady(const std::unique_ptr<Interstitial>& interstitial)
{
    return interstitial && interstitial->isLoaded();
}

/// Whom adverts must suit. By default, young children.
struct Audience {
    bool childDirected = true;
    std::string maxContentRating = "G";
};

/// An advert may be destroyed inside its own callbacks.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    /// Every request carries the audience.
    virtual void initialise(Scope& owner, const Audience& audience, Action initialised) = 0;
    virtual std::unique_ptr<Banner> loadBanner(Banner::Format format, Outcome loaded) = 0;
    virtual std::unique_ptr<Interstitial> loadInterstitial(Outcome loaded) = 0;
};

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual void updateInformation(Scope& owner, Outcome updated) = 0;
    /// Obtained once the form has been answered, either way.
    virtual ConsentStatus status() const = 0;
    virtual bool isFormAvailable() const = 0;
    virtual void loadForm(Scope& owner, Outcome loaded) = 0;
    virtual void showForm(Scope& owner, Action dismissed) = 0;
};

struct RatingTexts {
    std::string title;
    std::string message;
    std::string rate;
    std::string decline;
    std::string later;
};

/// It never prompts by itself.
class RatingService {
public:
    virtual ~RatingService() = default;

    virtual void configure(RatingTexts texts) = 0;
    /// False where the store has no review inside the app.
    virtual bool requestReview() = 0;
    /// `rated` runs for that choice only.
    virtual void showDialog(Scope& owner, Action rated) = 0;
};

/// A null one is a service that this device, or these settings, do not have.
struct Providers {
    std::unique_ptr<FlagService> flags;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<AdvertService> adverts;
    std::unique_ptr<AdvertService> secondAdverts;
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<RatingService> rating;

    /// Our own, which speak plain HTTP, for each address that is set.
    static Providers of(const Settings& settings);
};

} // namespace pipkinvale
