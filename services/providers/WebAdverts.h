#pragma once

#include "services/providers/Providers.h"

namespace pipkinvale {

class PictureAdvert;

/// An advert network that is a JSON list of pictures. Each load fetches the list and then one picture of its kind,
/// taking them in turn. Adverts are only shown: a tap on one leads nowhere.
class WebAdverts : public AdvertService {
public:
    WebAdverts(std::string address, std::string bannerUnit, std::string interstitialUnit);

    void initialise(Scope& owner, const Audience& audience, Action initialised) override;
    std::unique_ptr<Banner> loadBanner(Banner::Format format, Outcome loaded) override;
    std::unique_ptr<Interstitial> loadInterstitial(Outcome loaded) override;

private:
    struct Kind {
        /// The name of its list.
        std::string name;
        std::string unit;
        std::size_t turn = 0;
    };

    void load(PictureAdvert& advert, Kind& kind, Outcome loaded);
    std::string listAddress(const Kind& kind) const;
    std::string nextPictureAddress(const Value& list, Kind& kind) const;

    std::string m_address;
    Kind m_banners;
    Kind m_interstitials;
    Audience m_audience;
};

} // namespace pipkinvale
