#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// "Enjoying the games?": five stars, and buttons to rate, to write to us and to close.
class RatingPopup {
public:
    enum class Outcome { Answered, Dismissed };

    explicit RatingPopup(std::function<void(Outcome)> closed) : m_closed(std::move(closed)) {}

    /// Opens it, unless it is open.
    void OnClickRating();
    /// Null while it is closed.
    const ClipPtr& layer() const { return m_layer; }

private:
    void AddRatingPage(const ClipPtr& popup);
    void offerStars(const ClipPtr& panel);
    /// Lights the stars up to this one. A lit star stays lit.
    void Click_onStar(const ClipPtr& panel, int number);
    void OnClickRateUS();
    void OnClickFeedback();
    void close(Outcome outcome);

    std::function<void(Outcome)> m_closed;
    ClipPtr m_layer;
    int m_stars = 0;
    Scope m_scope;
};

} // namespace pipkinvale
