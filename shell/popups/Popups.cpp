/*
 * Joins the video, the rating, the settings and the gate, and on closing gives the menu screen its
 * banner and frame rate back where that screen uses them. The settings open the rating, after
 * hiding the banner.
 */
#include "shell/popups/Popups.h"

#include "services/adverts/AdsHandler.h"
#include "shell/shared/FrameRates.h"

namespace pipkinvale {

// m_core is initialised after the popups, so their callbacks, which read it, must not run while
// these are being built.
Popups::Popups(ShellCore& core, Action relabelList)
    : video(gate,
            [this] {
                restoreBanner();
                restoreFrameRate();
            }),
      rating([this](RatingPopup::Outcome outcome) {
          restoreBanner();
          if (outcome == RatingPopup::Outcome::Dismissed)
              restoreFrameRate();
      }),
      settings(core.music, {.languageChanged = std::move(relabelList),
                            .closing = [this] { restoreBanner(); },
                            .rateTapped =
                                [this] {
                                    // Relabelling the train has asked for it.
                                    AdsHandler::hideBannerAd_forTop();
                                    rating.OnClickRating();
                                }}),
      m_core(core)
{
}

void Popups::raise() const
{
    // The rating is raised last and so ends above the video.
    for (const ClipPtr& layer : {video.layer(), rating.layer()})
        if (layer)
            layer->raise();
}

void Popups::restoreBanner() const
{
    if (m_core.currFrame == Screen::SelectionScreen)
        AdsHandler::check_n_showBannerAd_forTop();
}

void Popups::restoreFrameRate() const
{
    if (m_core.currFrame == Screen::HomeScreen || m_core.currFrame == Screen::SelectionScreen)
        stage().setFrameRate(frameRates::menu);
}

} // namespace pipkinvale
