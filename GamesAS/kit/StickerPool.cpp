/*
 * Lends out hidden copies of stickers and takes them back, and works the lid of a bin. A press on
 * an entry moves the front copy of its queue to the list of loans, and giving it back puts it at
 * the end of that queue. The entry's look changes only when its queue runs empty or stops being
 * empty. The bin keeps its frame watches in one scope, which is closed before each new movement of
 * the lid.
 */
#include "GamesAS/kit/StickerPool.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/Tinting.h"
#include "shell/shared/Utilities.h"

#include <algorithm>

namespace pipkinvale {

// Wraps the shorter callback so that the pool has a single form to call; the finger's position is
// dropped.
StickerPool::StickerPool(OnTake onTake)
    : m_onTake([onTake = std::move(onTake)](const ClipPtr& copy, const ClipPtr& entry, Point) { onTake(copy, entry); })
{
}

StickerPool::StickerPool(OnTakeAt onTake, EmptyLook emptyLook)
    : m_onTake(std::move(onTake)), m_emptyLook(std::move(emptyLook))
{
}

void StickerPool::addKind(Scope& scope, const ClipPtr& entry, const std::vector<ClipPtr>& copies)
{
    for (const ClipPtr& copy : copies)
        copy->hide();
    // The index is read before the kind is added, so it is the place the kind is about to get.
    // Unlike a reference, it stays good when the vector grows.
    scope.onPress(entry, [this, kind = m_kinds.size()](const TouchEvent& touch) { take(kind, touch.position); });
    m_kinds.push_back({entry, {copies.begin(), copies.end()}});
}

void StickerPool::take(std::size_t kind, Point finger)
{
    auto& [entry, waiting] = m_kinds[kind];
    // A copy that is still on its way back, or none at all, cannot be taken.
    if (m_paused || waiting.empty())
        return;
    const ClipPtr copy = waiting.front();
    waiting.pop_front();
    // The loan is on record before the callback runs, so the game may already ask about the copy
    // or give it back there.
    m_loans.push_back({copy, kind});
    if (waiting.empty())
        showAsEmpty(*entry, true);
    copy->show();
    copy->raise();
    m_onTake(copy, entry, finger);
}

void StickerPool::showAsEmpty(Node& entry, bool empty) const
{
    if (m_emptyLook)
        m_emptyLook(entry, empty);
    else
        setMarked(entry, empty);
}

bool StickerPool::isOut(const ClipPtr& copy) const
{
    return std::ranges::find(m_loans, copy, &Loan::copy) != m_loans.end();
}

std::vector<ClipPtr> StickerPool::taken() const
{
    std::vector<ClipPtr> copies;
    for (const Loan& loan : m_loans)
        copies.push_back(loan.copy);
    return copies;
}

void StickerPool::giveBack(const ClipPtr& copy)
{
    const auto loan = std::ranges::find(m_loans, copy, &Loan::copy);
    if (loan == m_loans.end())
        return;
    Kind& kind = m_kinds[loan->kind];
    copy->hide();
    // Tested before the copy joins the queue: only an entry that had none waiting looks empty and
    // needs its normal look again.
    if (kind.waiting.empty())
        showAsEmpty(*kind.entry, false);
    kind.waiting.push_back(copy);
    m_loans.erase(loan);
}

Dustbin::Dustbin(Scope& owner, ClipPtr clip, int openFrame)
    : m_clip(std::move(clip)), m_openFrame(openFrame), m_closeFrame(openFrame), m_lid(owner)
{
    hideAndRewind(m_clip);
}

Dustbin::Dustbin(Scope& owner, ClipPtr clip, int openFrame, int closeFrame, Places places)
    : m_clip(std::move(clip)), m_openFrame(openFrame), m_closeFrame(closeFrame), m_places(places), m_lid(owner)
{
    m_clip->gotoAndStop(1);
    Utilities::placeOnStage(m_clip, places.parked);
}

void Dustbin::open()
{
    m_lid.close();
    if (m_places) {
        Utilities::placeOnStage(m_clip, m_places->out);
        m_clip->raise();
    }
    showAndPlay(m_clip);
    // Two watches hold the lid at the open frame. With an open frame of 10, it stops at 10, and if
    // it is ever found at 11 it is set back to 10.
    m_lid.atFrame(m_clip, m_openFrame + 1, [this] { m_clip->gotoAndStop(m_openFrame); });
    m_lid.atFrame(m_clip, m_openFrame, [this] { m_clip->stop(); });
}

void Dustbin::close()
{
    // The opening watches must go first, or they would halt the lid again as it plays on past its
    // open frame.
    m_lid.close();
    m_clip->gotoAndPlay(m_closeFrame);
    whenFinished(m_lid, m_clip, [this] {
        m_clip->gotoAndStop(1);
        if (m_places)
            Utilities::placeOnStage(m_clip, m_places->parked);
    });
}

bool Dustbin::catches(const Node& sticker) const
{
    const ClipPtr zone = m_clip->find("dustbinHit");
    return sticker.hitTestObject(zone ? *zone : *m_clip);
}

} // namespace pipkinvale
