#include "GamesAS/stories/house/SiteWork.h"

#include "shell/shared/Utilities.h"

#include <algorithm>

namespace pipkinvale::stories {

ClipPtr SiteWork::setUpSite(const ClipPtr& story, const char* container)
{
    const ClipPtr site = story->child(container);
    // The full height, not a little more: the bar stays whole at the bottom.
    Utilities::layOut(site, 1.0, Global::stageCenter());
    m_bar = site->child("pg_bar");
    m_bar->gotoAndStop(1);
    return site;
}

void SiteWork::moveBarOn()
{
    m_bar->gotoAndPlay(std::max(1, barEnd()));
    m_counted = std::min(steps, m_counted + 1);
}

bool SiteWork::barIsAtAStop() const
{
    return m_bar->frameLabel() == "stop";
}

void SiteWork::parkBar()
{
    m_bar->gotoAndStop(barEnd());
}

} // namespace pipkinvale::stories
