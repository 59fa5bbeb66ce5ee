/*
 * Plays the film behind a promotion tile and leads from its last frame through the parental gate
 * to a store page. A tap on the finished film opens the gate, whose success event opens the page
 * and closes the video. Both ways out end in onClickMoreAppCloseBtn, which drops what m_scope
 * holds and tells the owner.
 */
#include "shell/popups/PromotionVideo.h"

#include "services/adverts/AdsHandler.h"
#include "shell/ShellClips.h"
#include "shell/shared/FrameRates.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/StageEvents.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {
namespace {

struct Promotion {
    const char* tile;
    const char* video;
    StoreApp app;
};

constexpr Promotion promotions[] = {
    {"DuroririzMoreApp", "InApp/DuroririzVideo", StoreApp::Rhymes},
    {"TavvylColoringMoreApp", "InApp/TavvyColoringVideo", StoreApp::Coloring},
    {"QuilletMoreApp", "InApp/QuilletVideo", StoreApp::Games},
};

// Already percent-encoded, %3D for = and %26 for &, so that it can pass as one value inside a
// link.
constexpr const char* referrer =
    "utm_source%3Dgvduvizevud-animatedmoreapps%26utm_medium%3Dmoreapps%26utm_campaign%3Danimatedmoreapps";
constexpr double closeButtonHeight = 0.12;

const Promotion* promotionOf(const std::string& tile)
{
    const auto found = std::ranges::find(promotions, tile, &Promotion::tile);
    return found == std::end(promotions) ? nullptr : found;
}

} // namespace

bool PromotionVideo::isPromotionTile(const std::string& name)
{
    return promotionOf(name) != nullptr;
}

void PromotionVideo::onClickMoreApps(const std::string& tile)
{
    const Promotion* promotion = promotionOf(tile);
    if (m_layer || !promotion)
        return;
    m_layer = openShellClip(m_scope, promotion->video);
    // Nothing has been changed yet, so a clip that fails to open needs no clean-up and m_closed
    // does not run.
    if (!m_layer)
        return;
    AdsHandler::hideBannerAd_forTop();
    stage().setFrameRate(frameRates::standard);
    m_layer->setName("promotionVideo");
    addShield(m_layer);
    m_scope.attach(m_layer, stage().handle());

    const ClipPtr closeButton = m_layer->child("closeBtn");
    Utilities::layOut(closeButton, closeButtonHeight, Global::at(1, 0));
    m_scope.onTap(closeButton, [this] { onClickMoreAppCloseBtn(); });

    startMoreAppVideo(promotion->video + std::string(".mp3"));
    m_scope.onEvent(events::ParentalGateSuccess, [this, promotion] { openMoreAppLink(promotion->app); });
}

void PromotionVideo::startMoreAppVideo(const std::string& soundtrack)
{
    const ClipPtr film = m_layer->child("clip");
    Utilities::fillScreen(film);
    film->gotoAndPlay(1);
    sounds().playSound(m_scope, soundtrack);
    // Taps on the film count only from its last frame on.
    m_scope.atFrame(film, film->totalFrames(), [this, film] {
        film->stop();
        m_scope.onTap(film, [this] { SetParentalGateFun(); });
    });
}

void PromotionVideo::openMoreAppLink(StoreApp app)
{
    Links::openStorePage(app, referrer);
    onClickMoreAppCloseBtn();
}

void PromotionVideo::SetParentalGateFun()
{
    // Repeated taps would otherwise lay one voice over another. Outside English none is played,
    // and the gate gets the id left from before, at first 0.
    sounds().stopSound(m_soundIDParent);
    if (Global::isEnglish())
        m_soundIDParent = sounds().playSound(m_scope, "SWFandMusic/ButtonSounds/VO/Ask a grown up to help you.mp3");
    m_SetParentalGate.AddParentalGate(m_soundIDParent);
}

void PromotionVideo::onClickMoreAppCloseBtn()
{
    m_scope.close();
    // Cleared before m_closed runs, so that layer() is null by then.
    m_layer = nullptr;
    m_closed();
}

} // namespace pipkinvale
