#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// A line of clips that scroll to the left together, the first being the leftmost. Once the first has gone far
/// enough past the left edge of the screen, it comes round again behind the last; at most one does so a frame.
struct ScrollRow {
    std::vector<ClipPtr> clips;
    /// The first has gone once its x is at most minus this fraction of its width.
    double goneAt = 0.5;
    /// Where the one that has gone comes back, in its parent's units, given the last of the row. Without it the row
    /// only scrolls, as a hint hand that rides along does.
    std::function<Point(const Clip& last, const Clip& back)> behind;
};

/// Moves the row left by `speed` pixels, and sends its first round when it has gone.
void scroll(ScrollRow& row, int speed);

/// The scene of the journeys in which the child taps what floats by. Rows of scenery and a row of items scroll to
/// the left by a whole number of pixels a frame, and each row sends round again what has left the screen. A tapped
/// item may leave its row for a while, so that it neither scrolls nor goes round, and come back at its end.
///
///     ScrollAndCollect scene(m_round, {.speed = int(W / 90), .scenery = {tiles}, .items = stars,
///                                      .pauseAt = 0.8 * W, .onPause = [this](const ClipPtr& first) { hint(first); },
///                                      .onTap = [this](const ClipPtr& star) { collect(star); }});
///     scene.start();
class ScrollAndCollect {
public:
    struct Settings {
        /// Pixels a frame, the same for every row.
        int speed = 0;
        /// Moved and sent round before the items, row by row.
        std::vector<ScrollRow> scenery;
        ScrollRow items;
        /// The scroll halts once, on the first frame on which the first item's x is at most this, and goes on at the
        /// first tap. Without it, it never halts.
        std::optional<double> pauseAt;
        /// At the halt, with the first item. The rest of that frame still moves.
        std::function<void(const ClipPtr& first)> onPause;
        /// At the first tap of all, whether or not the scroll had halted; then onTap runs.
        Action onFirstTap;
        /// A press on an item that listens.
        std::function<void(const ClipPtr& item)> onTap;
    };

    /// Nothing moves until start(); every item listens. Closing `owner` ends it all.
    ScrollAndCollect(Scope& owner, Settings settings);
    ScrollAndCollect(const ScrollAndCollect&) = delete;
    ScrollAndCollect& operator=(const ScrollAndCollect&) = delete;

    void start();
    /// The scene stands still; the items still take taps.
    void stop();
    bool isScrolling() const { return m_scrolling.isActive(); }

    /// Every item of the row starts or stops taking taps.
    void listen(bool listening);
    /// Only this one stops, until the next listen(true).
    void stopListening(const ClipPtr& item);

    /// Out of the row: the item no longer scrolls, goes round or takes taps.
    void take(const ClipPtr& item);
    /// Back at the end of the row, at this place; it takes taps when the others do.
    void putBack(const ClipPtr& item, Point at);
    /// Left to right.
    const std::vector<ClipPtr>& items() const { return m_settings.items.clips; }

private:
    struct Listening {
        ClipPtr item;
        Handle press;
    };

    void step();
    void press(const ClipPtr& item);
    void arm(const ClipPtr& item);

    Scope& m_owner;
    Settings m_settings;
    Scope m_frames{m_owner};
    Scope m_presses{m_owner};
    Handle m_scrolling;
    std::vector<Listening> m_listening;
    bool m_listens = true;
    bool m_awaitsFirstTap = true;
};

/// The bar into which collected items fly. Each catch fills `loadingBar` by a few frames at once and plays the bar's
/// own animation; at that animation's last frame the bar stops on its first, and counts as full once `loadingBar`
/// stands on its last frame or the one before.
class CatchBar {
public:
    /// The bar holds `loadingBar` and `hit`, whose origin is where items fly to. Closing `owner` ends the watch.
    CatchBar(Scope& owner, ClipPtr bar, Action onFull, int framesPerCatch = 7);

    /// Both the bar and its fill on their first frames, and the watch on the bar's last frame armed.
    void empty();
    /// The watch on the bar's last frame ends; the fill stays as it is.
    void disarm() { m_watch.close(); }
    void fill();
    /// On the stage.
    Point target() const;
    const ClipPtr& clip() const { return m_bar; }

private:
    void check();

    ClipPtr m_bar;
    ClipPtr m_fill;
    Action m_onFull;
    int m_framesPerCatch;
    Scope m_watch;
};

} // namespace pipkinvale
