#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// A job on the building site, done in four steps. A bar beside the work moves on by one stretch for each step.
class SiteWork : public StoryMiniGame {
protected:
    static constexpr int steps = 4;

    /// `stretch` is the bar's frames for one step.
    explicit SiteWork(int stretch) : m_stretch(stretch) {}

    /// Fits the container of the work to the screen's height and rewinds its bar.
    ClipPtr setUpSite(const ClipPtr& story, const char* container);
    /// The bar plays on from the end of the steps counted so far, and one more is counted, up to the last.
    void moveBarOn();
    /// The bar shows one of the frames that end its stretches.
    bool barIsAtAStop() const;
    /// Holds the bar at the end of the steps counted so far.
    void parkBar();
    /// The bar's frame at the end of the counted steps.
    int barEnd() const { return m_stretch * m_counted; }
    bool isDone() const { return m_counted == steps; }

private:
    const int m_stretch;
    ClipPtr m_bar;
    int m_counted = 0;
};

} // namespace pipkinvale::stories
