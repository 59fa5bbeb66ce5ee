/*
 * Gathers the clips of one picture by their names and switches them together between put away,
 * waiting to be joined and finished.
 */
#include "GamesAS/tracing/dots/DotPicture.h"

#include "GamesAS/kit/ClipWatch.h"

#include <algorithm>

namespace pipkinvale::tracing {

DotPicture::DotPicture(ClipPtr clip)
    : m_clip(std::move(clip)), m_dotLayer(m_clip->child("og")), m_done(m_clip->child("done"))
{
    // The first number without a dot ends the search, so the names must run from btn1 without a
    // gap, each with its tar segment.
    for (int number = 1; const ClipPtr dot = m_dotLayer->find("btn" + std::to_string(number)); ++number) {
        m_dots.push_back(dot);
        m_segments.push_back(m_clip->child("tar" + std::to_string(number)));
    }
    m_clip->gotoAndStop(1);
    putAway();
}

void DotPicture::showUnjoined() const
{
    m_clip->show();
    m_dotLayer->show();
    // With 10 dots this is segment 10, the one that closes the outline.
    const ClipPtr& given = segment(ptTotalCounter());
    given->gotoAndStop(given->totalFrames());
    given->show();
}

void DotPicture::holdDrawnSegments() const
{
    for (const ClipPtr& segment : m_segments)
        if (segment->isOnLastFrame())
            segment->stop();
}

void DotPicture::comeAlive() const
{
    m_dotLayer->hide();
    std::ranges::for_each(m_segments, hideAndRewind);
    showAndPlay(m_done);
}

void DotPicture::putAway() const
{
    m_clip->hide();
    std::ranges::for_each(m_segments, hideAndRewind);
    hideAndRewind(m_done);
}

} // namespace pipkinvale::tracing
