#pragma once

#include "platform/audio/Mixer.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale::adventure {

class Panel;

/// What the panels of one journey share: their effect sounds, the one delay that may be pending, and the way to
/// report a success. Every sound plays on a channel of the game's own.
class PanelDesk {
public:
    struct Effects {
        /// A drop that misses, or a wrong answer.
        std::string wrong;
        /// A piece that found its place.
        std::string placed;
        /// A panel that is complete.
        std::string complete;
    };

    PanelDesk(Scope& game, Effects effects) : m_game(game), m_effects(std::move(effects)) {}

    /// An empty path plays nothing. `ended` runs only when the sound has played to its end.
    Channel play(const std::string& path, Action ended = {}) { return play(m_game, path, std::move(ended)); }
    /// Closing `owner` stops it.
    static Channel play(Scope& owner, const std::string& path, Action ended = {});
    const Effects& effects() const { return m_effects; }
    Scope& scope() { return m_game; }
    /// Replaces the delay that was pending, if any.
    void later(Duration delay, Action action);

    /// Told by a panel whose activity is done.
    std::function<void(Panel& panel)> succeed;
    /// One for the whole journey, so that quick wrong taps give one wrong sound.
    Channel wrongSound;

private:
    Scope& m_game;
    Effects m_effects;
    Scope m_delay{m_game};
};

/// One stop of the activity belt: a full-height panel of the content clip with an activity on it. A panel owns its
/// state; whatever it starts belongs to its own scope, which its reset closes.
class Panel {
public:
    Panel(PanelDesk& desk, ClipPtr clip);
    virtual ~Panel() = default;
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    const ClipPtr& clip() const { return m_clip; }

    /// Its look at rest, once the belt has sized and placed it.
    virtual void prepare();
    /// The belt waits at it.
    virtual void setUp() {}
    /// What it says when the belt stops at it; empty for none.
    virtual std::string titleVoice() const { return {}; }
    /// The child skipped it: what it says stops. It keeps taking touches until it leaves.
    virtual void skipped() {}
    /// It has left the belt: back to its look at rest, taking no touch.
    virtual void reset();
    /// What is said at the end of a success, drawn anew at each visit where it is a praise.
    void setEndVoice(std::string voice) { m_endVoice = std::move(voice); }

protected:
    /// Lets the child carry the piece, on top of the panel's children, for this visit; `drop` gets it on its release.
    Handle carry(const ClipPtr& piece, Action drop);
    /// Back where it was picked up, with the wrong sound.
    void miss(const ClipPtr& piece);
    /// The success chime at once, or after `wait`, and the end voice a second later.
    void cheer(Duration wait = {});

    /// Plays the star burst, on top of the panel's children; at `at` when given, in the panel's units.
    void burstStars(std::optional<Point> at = {});
    ClipPtr part(const std::string& name) const { return m_clip->child(name); }

    PanelDesk& m_desk;
    ClipPtr m_clip;
    std::string m_endVoice;
    /// Where the piece in hand was picked up.
    Point m_pickedUpAt;
    /// Touches, drags and watches of the present visit. Closing it drops a piece in hand without judging it.
    Scope m_visit;
};

/// The start panel, which passes once.
class StartPanel : public Panel {
public:
    using Panel::Panel;
    void prepare() override {}
};

} // namespace pipkinvale::adventure
