#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// Paying the driver: the driver comes for the money, and two taps on the wallet send it, a little at a time, into
/// the money bag.
class GiveMoney : public SceneStep {
    void setHome(const ClipPtr& scene) override;
    void walkIn();
    void watch();
    void pay();
    void paid(const ClipPtr& payment);

    ClipPtr m_scene;
    ClipPtr m_customer;
    ClipPtr m_wallet;
    ClipPtr m_money;
    ClipPtr m_arrow;
    int m_counter = 0;
    Handle m_watch;
    Handle m_tap;
};

} // namespace pipkinvale::stories
