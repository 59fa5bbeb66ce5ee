#pragma once

#include "services/providers/Providers.h"

namespace pipkinvale {

/// The remote switches. Each answers as the last successful fetch, of this run or an earlier one, left it.
class RemoteConfigFirebase : public Current<RemoteConfigFirebase> {
public:
    explicit RemoteConfigFirebase(FlagService* service) : m_service(service) {}

    /// Starts the run's one fetch. `fetched` runs once the switches are stored, and never after a failure.
    static void setup(Scope& owner, Action fetched);

    /// Whether adverts are shown at all.
    static bool showCountryAds();
    /// True for the train, false for the box layout.
    static bool isOldSelectionScreenActive_GP();
    /// Whether the second advert network serves in place of the main one.
    static bool IronSourceAds();

private:
    FlagService* m_service;
};

} // namespace pipkinvale
