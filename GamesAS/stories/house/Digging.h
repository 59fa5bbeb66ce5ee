#pragma once

#include "GamesAS/stories/house/SiteWork.h"

namespace pipkinvale::stories {

/// Each tap of the child digs the next of four holes for the house's footings.
class Digging : public SiteWork {
public:
    Digging() : SiteWork(stretch) {}

    /// The bar's frames for one hole.
    static constexpr int stretch = 76;

private:
    void loadGame(const ClipPtr& story) override;
    void listenForTaps();
    void dig();
    void watchDigging();
    void holeDug(const ClipPtr& spot);

    ClipPtr m_site;
    std::vector<ClipPtr> m_spots;
    /// The spot that is being dug, or was dug last.
    ClipPtr m_spot;
    int m_dug = 0;
    Handle m_tap;
    Handle m_watch;
};

} // namespace pipkinvale::stories
