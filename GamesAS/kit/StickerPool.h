#pragma once

#include "shell/shared/Prelude.h"

#include <deque>

namespace pipkinvale {

/// The copies of some kinds of sticker. Each waits, hidden, until the child takes it from its kind's entry in a list.
/// An entry is dark while all its copies are out. Where a copy may stay is up to the game.
class StickerPool {
public:
    /// The copy shows, on top of its siblings.
    using OnTake = std::function<void(const ClipPtr& copy, const ClipPtr& entry)>;

    explicit StickerPool(OnTake onTake) : m_onTake(std::move(onTake)) {}

    /// While `scope` is open, a press on the entry takes the copy that has waited longest.
    void addKind(Scope& scope, const ClipPtr& entry, const std::vector<ClipPtr>& copies);

    /// The copies that are out, in the order of their taking.
    std::vector<ClipPtr> taken() const;
    /// Does nothing for a copy that is not out.
    void giveBack(const ClipPtr& copy);

private:
    struct Kind {
        ClipPtr entry;
        std::deque<ClipPtr> waiting;
    };
    struct Loan {
        ClipPtr copy;
        std::size_t kind;
    };

    void take(std::size_t kind);

    OnTake m_onTake;
    std::vector<Kind> m_kinds;
    std::vector<Loan> m_loans;
};

/// A bin for stickers. Its lid opens up to one frame of its timeline, and closes over the rest.
class Dustbin {
public:
    /// Hides it until it first opens.
    Dustbin(Scope& owner, ClipPtr clip, int openFrame);

    void open();
    /// It ends on its first frame, and still shows.
    void close();
    /// Also while it is hidden.
    bool catches(const Node& sticker) const { return sticker.hitTestObject(*m_clip); }

private:
    const ClipPtr m_clip;
    const int m_openFrame;
    Scope m_lid;
};

} // namespace pipkinvale
