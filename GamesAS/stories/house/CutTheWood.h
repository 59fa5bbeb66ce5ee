#pragma once

#include "GamesAS/stories/house/SiteWork.h"

namespace pipkinvale::stories {

/// The child drags a saw onto a log and saws it through, four logs in a row.
class CutTheWood : public SiteWork {
public:
    CutTheWood() : SiteWork(stretch) {}

    /// The bar's frames for one log.
    static constexpr int stretch = 55;

private:
    enum Saw { Resting = 1, Held, Sawing };

    void loadGame(const ClipPtr& story) override;
    void bringLog();
    void listenToSaw();
    void takeSaw();
    void dropSaw();
    void watchLog();
    void logCut();

    ClipPtr m_site;
    ClipPtr m_saw;
    ClipPtr m_log;
    /// Where the saw waits, in its container.
    Point m_home;
    Handle m_press;
    Handle m_watch;
};

} // namespace pipkinvale::stories
