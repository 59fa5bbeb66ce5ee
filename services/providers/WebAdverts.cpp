/*
 * Serves adverts from a JSON list of pictures. A load asks for the list with the audience and
 * consent in the query, picks the next picture of its kind, downloads and decodes it, and hands it
 * to the advert, which the caller already holds. These steps run in the advert's own loading
 * scope, so they end with it.
 */
#include "services/providers/WebAdverts.h"

#include "platform/data/Strings.h"
#include "platform/net/Http.h"
#include "platform/storage/Loading.h"
#include "services/providers/AdvertViews.h"
#include "services/providers/Documents.h"
#include "services/providers/WebConsent.h"

namespace pipkinvale {
namespace {

constexpr std::size_t largestPictureFile = 2 << 20;
constexpr int longestPictureSide = 1600;

} // namespace

WebAdverts::WebAdverts(std::string address, std::string bannerUnit, std::string interstitialUnit)
    : m_address(std::move(address)), m_banners{"banners", std::move(bannerUnit)}, m_interstitials{
                                                                                      "interstitials",
                                                                                      std::move(interstitialUnit)}
{
}

void WebAdverts::initialise(Scope& owner, const Audience& audience, Action initialised)
{
    m_audience = audience;
    owner.soon(std::move(initialised));
}

std::unique_ptr<Banner> WebAdverts::loadBanner(Banner::Format format, Outcome loaded)
{
    auto banner = std::make_unique<PictureBanner>(format);
    load(*banner, m_banners, std::move(loaded));
    return banner;
}

std::unique_ptr<Interstitial> WebAdverts::loadInterstitial(Outcome loaded)
{
    auto interstitial = std::make_unique<PictureInterstitial>();
    load(*interstitial, m_interstitials, std::move(loaded));
    return interstitial;
}

// The callbacks keep references to the advert and to the kind, which is a member, so this service
// must outlive its loads.
void WebAdverts::load(PictureAdvert& advert, Kind& kind, Outcome loaded)
{
    const auto takePicture = [&advert, loaded](const HttpResponse& response) {
        const auto decoded = [&advert, loaded, error = response.error](const std::optional<Image>& picture) {
            if (picture)
                advert.setPicture(*picture);
            else
                logWarning("an advert has no usable picture " + error);
            // Comes last, because the callback may destroy the advert.
            loaded(picture.has_value());
        };
        // A failed download is decoded as an empty body, so that it ends in the same callback as a
        // broken picture.
        decodeImage(advert.loading(), response.ok() ? response.body : "", longestPictureSide, decoded);
    };
    const auto list = std::make_shared<Value>();
    // The success flag is ignored: after a failure the list is still empty, which yields no
    // address and so a false outcome. The captured pointer keeps the list alive for the fetch.
    fetchDocument(advert.loading(), listAddress(kind), *list, [=, this, &advert, &kind](bool) {
        const std::string address = nextPictureAddress(*list, kind);
        if (address.empty())
            return loaded(false);
        http().send(advert.loading(), {.url = address, .sizeLimit = largestPictureFile}, takePicture);
    });
}

std::string WebAdverts::listAddress(const Kind& kind) const
{
    return m_address + (contains(m_address, "?") ? "&" : "?") +
           join({"kind=" + kind.name, "unit=" + percentEncode(kind.unit),
                 std::string("childDirected=") + (m_audience.childDirected ? "true" : "false"),
                 "maxContentRating=" + m_audience.maxContentRating, "consent=" + WebConsent::answer()},
                "&");
}

std::string WebAdverts::nextPictureAddress(const Value& list, Kind& kind) const
{
    const Value::List& pictures = list[kind.name].list();
    if (pictures.empty())
        return {};
    // The turn counts on across loads: with 3 pictures, turns 0, 1, 2, 3 give pictures 0, 1, 2, 0.
    // It advances even if the picture then fails to load.
    const std::string& picture = pictures[kind.turn++ % pictures.size()].text();
    if (picture.empty() || isWebAddress(picture))
        return picture;
    // A relative name is resolved beside the list file: "ads/list.json?v=2" is cut to "ads".
    const std::string listFile = textBefore(m_address, "?");
    return addressUnder(listFile.substr(0, listFile.rfind('/')), picture);
}

} // namespace pipkinvale
