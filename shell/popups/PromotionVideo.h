#pragma once

#include "services/SetParentalGate.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// A short film about one of our other apps. Its last frame leads, through the parental gate, to the store.
class PromotionVideo {
public:
    PromotionVideo(SetParentalGate& gate, Action closed) : m_gate(gate), m_closed(std::move(closed)) {}

    static bool isPromotionTile(const std::string& name);

    /// Plays the video of a promotion tile, unless one is on show.
    void onClickMoreApps(const std::string& tile);
    /// Null while no video is on show.
    const ClipPtr& layer() const { return m_layer; }

private:
    void askGrownUp();
    void close();

    SetParentalGate& m_gate;
    Action m_closed;
    ClipPtr m_layer;
    SoundId m_prompt = 0;
    Scope m_scope;
};

} // namespace pipkinvale
