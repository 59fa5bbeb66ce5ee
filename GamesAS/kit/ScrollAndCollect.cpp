/*
 * Moves rows of clips leftwards frame by frame, recycles those that have left, and turns presses
 * on the items into callbacks. Frame steps and presses live in separate scopes, so halting the
 * scroll leaves the items listening. The first press also restarts a halted scroll and cancels a
 * halt still to come. The bar at the end is separate from the scrolling: each catch advances its
 * fill and plays its animation, whose last frame decides whether it is full.
 */
#include "GamesAS/kit/ScrollAndCollect.h"

#include <algorithm>
#include <cmath>

namespace pipkinvale {
void scroll(ScrollRow& row, int speed)
{
    for (const ClipPtr& clip : row.clips)
        clip->setX(clip->x() - speed);
    if (!row.behind || row.clips.empty())
        return;
    const ClipPtr first = row.clips.front();
    // With a width of 200 and goneAt 0.5, the clip has gone once its x is -100 or less.
    if (first->x() > -row.goneAt * first->width())
        return;
    // The whole row has moved by now, so the new place is reckoned from where the last clip stands
    // in this frame.
    first->setPosition(row.behind(*row.clips.back(), *first));
    // Keeps the list in left-to-right order, on which the test of the front clip relies.
    std::ranges::rotate(row.clips, row.clips.begin() + 1);
}

ScrollAndCollect::ScrollAndCollect(Scope& owner, Settings settings) : m_owner(owner), m_settings(std::move(settings))
{
    for (const ClipPtr& item : items())
        arm(item);
}

void ScrollAndCollect::start()
{
    if (!isScrolling())
        m_scrolling = m_frames.everyFrame([this] { step(); });
}

void ScrollAndCollect::stop()
{
    m_frames.close();
}

void ScrollAndCollect::step()
{
    const auto& items = m_settings.items.clips;
    if (m_awaitsFirstTap && m_settings.pauseAt && !items.empty() && items.front()->x() <= *m_settings.pauseAt) {
        // Halts only once, whether or not the child has tapped by then.
        m_settings.pauseAt.reset();
        stop();
        if (m_settings.onPause)
            m_settings.onPause(items.front());
    }
    for (ScrollRow& row : m_settings.scenery)
        scroll(row, m_settings.speed);
    scroll(m_settings.items, m_settings.speed);
}

void ScrollAndCollect::listen(bool listening)
{
    // Kept so that an item put back later listens only if the others do.
    m_listens = listening;
    // Old presses go first, or an item that already listens would be armed twice.
    m_presses.close();
    m_listening.clear();
    if (listening)
        for (const ClipPtr& item : items())
            arm(item);
}

void ScrollAndCollect::stopListening(const ClipPtr& item)
{
    std::erase_if(m_listening, [&](const Listening& listening) {
        if (listening.item != item)
            return false;
        listening.press.cancel();
        return true;
    });
}

void ScrollAndCollect::arm(const ClipPtr& item)
{
    if (!m_listens)
        return;
    m_listening.push_back({item, m_presses.onPress(item, [this, item] { press(item); })});
}

void ScrollAndCollect::press(const ClipPtr& item)
{
    if (m_awaitsFirstTap) {
        m_awaitsFirstTap = false;
        m_settings.pauseAt.reset();
        // Does nothing if the scene is already moving; otherwise this ends the halt.
        start();
        if (m_settings.onFirstTap)
            m_settings.onFirstTap();
    }
    if (m_settings.onTap)
        m_settings.onTap(item);
}

void ScrollAndCollect::take(const ClipPtr& item)
{
    stopListening(item);
    std::erase(m_settings.items.clips, item);
}

void ScrollAndCollect::putBack(const ClipPtr& item, Point at)
{
    item->setPosition(at);
    m_settings.items.clips.push_back(item);
    arm(item);
}

CatchBar::CatchBar(Scope& owner, ClipPtr bar, Action onFull, int framesPerCatch)
    : m_bar(std::move(bar)), m_fill(m_bar->child("loadingBar")), m_onFull(std::move(onFull)),
      m_framesPerCatch(framesPerCatch), m_watch(owner)
{
}

void CatchBar::empty()
{
    m_bar->gotoAndStop(1);
    m_fill->gotoAndStop(1);
    m_watch.close();
    // The earlier watch was closed just above, so that emptying the bar again does not leave two
    // checks on one frame.
    m_watch.atFrame(m_bar, m_bar->totalFrames(), [this] { check(); });
}

void CatchBar::fill()
{
    m_fill->gotoAndStop(std::min(m_fill->currentFrame() + m_framesPerCatch, m_fill->totalFrames()));
    m_bar->play();
}

void CatchBar::check()
{
    m_bar->gotoAndStop(1);
    // Steps may end one short of the last frame: with 30 frames and 7 a catch, the fill goes 1, 8,
    // 15, 22, 29, and is full after four catches.
    if (m_fill->currentFrame() >= m_fill->totalFrames() - 1)
        m_onFull();
}

Point CatchBar::target() const
{
    return m_bar->child("hit")->toStage({});
}

} // namespace pipkinvale
