#pragma once

#include "services/Links.h"
#include "services/SetParentalGate.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// A short film about one of our other apps. Its last frame leads, through the parental gate, to the store.
class PromotionVideo {
public:
    PromotionVideo(SetParentalGate& gate, Action closed) : m_SetParentalGate(gate), m_closed(std::move(closed)) {}

    static bool isPromotionTile(const std::string& name);

    /// Plays the video of a promotion tile, unless one is on show.
    void onClickMoreApps(const std::string& tile);
    /// Null while no video is on show.
    const ClipPtr& layer() const { return m_layer; }

private:
    void startMoreAppVideo(const std::string& soundtrack);
    /// Asks for a grown-up, and opens the gate.
    void SetParentalGateFun();
    void openMoreAppLink(StoreApp app);
    void onClickMoreAppCloseBtn();

    SetParentalGate& m_SetParentalGate;
    Action m_closed;
    ClipPtr m_layer;
    /// The voice that asks for a grown-up.
    SoundId m_soundIDParent = 0;
    Scope m_scope;
};

} // namespace pipkinvale
