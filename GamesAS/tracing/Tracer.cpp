/*
 * Plays the character's acts by moving its body clip to the frame of each act. Whatever an act
 * waits for or animates belongs to `m_act`, which `start` closes before the next act begins.
 */
#include "GamesAS/tracing/Tracer.h"

#include "GamesAS/kit/ClipWatch.h"

namespace pipkinvale::tracing {
namespace {

constexpr double sparkleScale = 0.32933;
constexpr Duration sparkleShrinkTime = 250ms;
constexpr int diveFrame = 8;

} // namespace

Tracer::Tracer(Scope& item, const Clip& letter, int look)
    : m_clip(letter.child("iObject")), m_sparkles(letter.child("starsBehindChar")), m_act(item)
{
    m_clip->gotoAndStop(look);
    m_body = m_clip->child("actual_iObject");
    m_mouth = m_clip->child("foodHitArea");
    m_mouth->setAlpha(0);
    m_clip->show();
    m_sparkles->show();
    idle();
}

void Tracer::standAt(Point spot) const
{
    m_clip->setPosition(spot);
    m_sparkles->setPosition(spot);
}

void Tracer::idle()
{
    start(Idle);
    // `zoomOut` shrinks the sparkles to nothing, so idling has to give them their size back.
    m_sparkles->setScale(sparkleScale);
}

void Tracer::puzzle()
{
    start(Puzzled);
    // This must come after `start`, which would close the watch again. If another act cuts in, the
    // return to idling is dropped with it.
    whenFinished(m_act, m_body->child("expression1"), [this] { idle(); });
}

bool Tracer::isPuzzled() const
{
    return m_body->currentFrame() == Puzzled;
}

void Tracer::eat()
{
    start(Eating);
}

void Tracer::zoomOut(Action onDive, Action then)
{
    start(ZoomingOut);
    m_act.tween(m_sparkles, sparkleShrinkTime).scaleTo(0);
    const ClipPtr shrinking = m_body->child("zoomOut");
    m_act.atFrame(shrinking, diveFrame, std::move(onDive));
    whenFinished(m_act, shrinking, std::move(then));
}

void Tracer::start(Act act)
{
    // Without this, a puzzled face that was interrupted could still call `idle` in the middle of
    // the next act.
    m_act.close();
    m_body->gotoAndStop(act);
}

} // namespace pipkinvale::tracing
