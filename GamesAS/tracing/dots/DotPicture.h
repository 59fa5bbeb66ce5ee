#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::tracing {

/// The parts of one picture to join. Dots and segments count from 1, and segment k leads from dot k to the next.
/// The last segment, back to dot 1, is given to the child.
class DotPicture {
public:
    /// Starts out put away.
    explicit DotPicture(ClipPtr clip);

    const ClipPtr& clip() const { return m_clip; }
    /// How many dots it has.
    int ptTotalCounter() const { return int(m_dots.size()); }
    const ClipPtr& dot(int number) const { return m_dots.at(std::size_t(number - 1)); }
    const ClipPtr& segment(int number) const { return m_segments.at(std::size_t(number - 1)); }
    /// The last segment that the child draws.
    const ClipPtr& secondLast() const { return segment(ptTotalCounter() - 1); }
    /// The finishing animation.
    const ClipPtr& done() const { return m_done; }

    void showUnjoined() const;
    /// Keeps the segments that are drawn to their end from starting over.
    void holdDrawnSegments() const;
    /// Dots and segments give way to the finishing animation.
    void comeAlive() const;
    void putAway() const;

private:
    ClipPtr m_clip;
    ClipPtr m_dotLayer;
    ClipPtr m_done;
    std::vector<ClipPtr> m_dots;
    std::vector<ClipPtr> m_segments;
};

} // namespace pipkinvale::tracing
