/*
 * Puts a loaded picture on the stage as a banner or a full-screen interstitial. A loader hands the
 * picture over through the shared base, whose scope also carries the requests, so destroying an
 * advert ends them. The banner is rebuilt from its state at each change, while the interstitial
 * waits for show() to use up its picture.
 */
#pragma once

#include "platform/render/Image.h"
#include "services/providers/Providers.h"

namespace pipkinvale {

/// An advert that is one picture.
class PictureAdvert {
public:
    /// For the requests that bring the picture.
    Scope& loading() { return m_loading; }
    virtual void setPicture(const Image& picture) = 0;

protected:
    ~PictureAdvert() = default;

private:
    Scope m_loading;
};

class PictureBanner final : public Banner, public PictureAdvert {
public:
    explicit PictureBanner(Format format);

    void setPicture(const Image& picture) override;
    void setShown(bool shown) override;

private:
    void update();

    Format m_format;
    std::optional<Image> m_picture;
    bool m_shown = false;
    Scope m_lifecycle;
    Scope m_view;
};

class PictureInterstitial final : public Interstitial, public PictureAdvert {
public:
    // If it is destroyed while showing, the app must still be made active again.
    ~PictureInterstitial() override { takeDown(); }

    void setPicture(const Image& picture) override { m_picture = picture; }
    bool isLoaded() const override { return m_picture.has_value(); }
    void show(Action dismissed) override;

private:
    void takeDown();

    std::optional<Image> m_picture;
    bool m_showing = false;
    Scope m_view;
};

} // namespace pipkinvale
