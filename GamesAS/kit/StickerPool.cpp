#include "GamesAS/kit/StickerPool.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/Tinting.h"

#include <algorithm>

namespace pipkinvale {

void StickerPool::addKind(Scope& scope, const ClipPtr& entry, const std::vector<ClipPtr>& copies)
{
    for (const ClipPtr& copy : copies)
        copy->hide();
    scope.onPress(entry, [this, kind = m_kinds.size()] { take(kind); });
    m_kinds.push_back({entry, {copies.begin(), copies.end()}});
}

void StickerPool::take(std::size_t kind)
{
    auto& [entry, waiting] = m_kinds[kind];
    if (waiting.empty())
        return;
    const ClipPtr copy = waiting.front();
    waiting.pop_front();
    m_loans.push_back({copy, kind});
    setMarked(*entry, waiting.empty());
    copy->show();
    copy->raise();
    m_onTake(copy, entry);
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
    kind.waiting.push_back(copy);
    setMarked(*kind.entry, false);
    m_loans.erase(loan);
}

Dustbin::Dustbin(Scope& owner, ClipPtr clip, int openFrame)
    : m_clip(std::move(clip)), m_openFrame(openFrame), m_lid(owner)
{
    hideAndRewind(m_clip);
}

void Dustbin::open()
{
    m_lid.close();
    showAndPlay(m_clip);
    m_lid.atFrame(m_clip, m_openFrame, [this] { m_clip->stop(); });
}

void Dustbin::close()
{
    m_lid.close();
    m_clip->gotoAndPlay(m_openFrame);
    whenFinished(m_lid, m_clip, [this] { m_clip->gotoAndStop(1); });
}

} // namespace pipkinvale
