#pragma once

#include "shell/shared/Prelude.h"

#include <deque>

namespace pipkinvale {

/// The copies of some kinds of sticker. Each waits, hidden, until the child takes it from its kind's entry in a list.
/// An entry is dark while all its copies are out, and a press on it then takes nothing. Where a copy may stay is up
/// to the game.
class StickerPool {
public:
    /// The copy shows, on top of its siblings.
    using OnTake = std::function<void(const ClipPtr& copy, const ClipPtr& entry)>;
    /// The same, with the point of the stage where the finger pressed.
    using OnTakeAt = std::function<void(const ClipPtr& copy, const ClipPtr& entry, Point finger)>;
    /// How an entry looks while all its copies are out, and once one has come back.
    using EmptyLook = std::function<void(Node& entry, bool empty)>;

    explicit StickerPool(OnTake onTake);
    explicit StickerPool(OnTakeAt onTake, EmptyLook emptyLook = {});

    /// While `scope` is open, a press on the entry takes the copy that has waited longest.
    void addKind(Scope& scope, const ClipPtr& entry, const std::vector<ClipPtr>& copies);

    /// The copies that are out, in the order of their taking.
    std::vector<ClipPtr> taken() const;
    bool isOut(const ClipPtr& copy) const;
    /// Does nothing for a copy that is not out.
    void giveBack(const ClipPtr& copy);
    /// While paused, presses on the entries take nothing.
    void setPaused(bool paused) { m_paused = paused; }

private:
    struct Kind {
        ClipPtr entry;
        std::deque<ClipPtr> waiting;
    };
    struct Loan {
        ClipPtr copy;
        std::size_t kind;
    };

    void take(std::size_t kind, Point finger);
    void showAsEmpty(Node& entry, bool empty) const;

    OnTakeAt m_onTake;
    EmptyLook m_emptyLook;
    bool m_paused = false;
    std::vector<Kind> m_kinds;
    std::vector<Loan> m_loans;
};

/// A bin for stickers. Its lid opens up to one frame of its timeline, and closes over the rest.
class Dustbin {
public:
    /// For a bin that waits off the screen, and comes out while a sticker is moved. Points are on the stage.
    struct Places {
        Point out;
        Point parked;
    };

    /// Hides it until it first opens.
    Dustbin(Scope& owner, ClipPtr clip, int openFrame);
    /// It closes from `closeFrame` on, and goes back to its parking place once closed.
    Dustbin(Scope& owner, ClipPtr clip, int openFrame, int closeFrame, Places places);

    /// From its first frame.
    void open();
    /// It ends on its first frame, and still shows, unless it has a parking place. Also while it is still opening.
    void close();
    /// Its child "dustbinHit" catches, if it has one, else the whole bin. Also while it is hidden.
    bool catches(const Node& sticker) const;

private:
    const ClipPtr m_clip;
    const int m_openFrame;
    const int m_closeFrame;
    const std::optional<Places> m_places;
    Scope m_lid;
};

} // namespace pipkinvale
