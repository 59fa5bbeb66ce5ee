#include "services/providers/AdvertViews.h"

#include "platform/device/Device.h"
#include "platform/device/Overlay.h"
#include "platform/display/Bitmap.h"
#include "shell/shared/Global.h"

namespace pipkinvale {
namespace {

using namespace overlay;

/// A fraction of the screen's height.
constexpr double bannerHeight = 0.09;
constexpr double standardBannerAspect = 320.0 / 50;

/// Tells a grown-up that this is no part of the app.
ClipPtr badge()
{
    const Rect box{0, 0, 56, 34};
    const auto clip = Clip::make();
    clip->add(Shape::filled(Path::roundedRectangle(box, 10), cream));
    clip->add(TextField::make({box, "Ad", {.size = 24, .color = ink}}));
    return clip;
}

/// Centres the picture in the box, as large as fits.
void addPicture(Clip& layer, const Image& picture, const Rect& box, double badgeScale)
{
    const auto bitmap = Bitmap::make(picture);
    bitmap->setScale(std::min(box.width / picture.width(), box.height / picture.height()));
    bitmap->setPosition(box.centre() - Point{bitmap->width(), bitmap->height()} / 2);
    layer.add(bitmap);

    const auto mark = badge();
    mark->setScale(badgeScale * screenScale());
    mark->setPosition(bitmap->position() + Point{8, 8} * mark->scaleX());
    layer.add(mark);
}

} // namespace

PictureBanner::PictureBanner(Format format) : m_format(format)
{
    // A banner belongs to the app's own screen, and must not lie over an interstitial.
    device().onActivate(m_lifecycle, [this] { update(); });
    device().onDeactivate(m_lifecycle, [this] { update(); });
}

void PictureBanner::setPicture(const Image& picture)
{
    m_picture = picture;
    update();
}

void PictureBanner::setShown(bool shown)
{
    m_shown = shown;
    update();
}

void PictureBanner::update()
{
    m_view.close();
    if (!m_shown || !m_picture || !device().isActive())
        return;
    const double height = bannerHeight * Global::height();
    const double width = standardBannerAspect * height;
    const bool isAtTop = m_format == Format::StandardAtTop;
    const Rect box = isAtTop ? Rect{(Global::width() - width) / 2, 0, width, height}
                             : Rect{0, Global::height() - height, Global::width(), height};
    addPicture(*openLayer(m_view, isAtTop ? "topBanner" : "bottomBanner"), *m_picture, box, 0.7);
}

void PictureInterstitial::show(Action dismissed)
{
    if (!m_picture)
        return;
    const auto layer = openLayer(m_view, "interstitial");
    layer->add(Shape::filled(Path::rectangle(stage().screen()), ink));
    addPicture(*layer, *std::exchange(m_picture, std::nullopt), stage().screen(), 1.5);

    const Action dismiss = [this, dismissed = std::move(dismissed)] {
        takeDown();
        dismissed();
    };
    addCloseButton(m_view, *layer, stage().screen(), dismiss);
    device().captureBackKey(m_view, dismiss);

    // Coming back from the background is coming back to the advert, not to the app under it.
    device().onActivate(m_view, [this] { m_view.soon([] { device().setActive(false); }); });
    m_showing = true;
    device().setActive(false);
}

void PictureInterstitial::takeDown()
{
    m_view.close();
    if (std::exchange(m_showing, false))
        device().setActive(true);
}

} // namespace pipkinvale
