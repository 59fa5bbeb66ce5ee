#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// A game or a story, as the shell drives it. When it is built, its content clip is on the stage and the frame
/// rate is set; the back button arrives after setHome() has returned.
class GameModule {
public:
    explicit GameModule(Stage& stage) : m_stage(stage) {}
    virtual ~GameModule() = default;

    /// Lays out the parts of the content clip and starts play. `suffix` selects a page, set or variant in the
    /// categories that have them, and is empty elsewhere.
    virtual void setHome(const ClipPtr& clip, const std::string& suffix) = 0;
    /// The victory clip that the game asked for is over. It silenced everything, the game's music too.
    virtual void ReStartAfterVictory() {}
    /// Called once, when the child leaves. The shell removes the content clip itself.
    virtual void removeAllStuff() { m_game.close(); }

protected:
    Stage& m_stage;
    /// For all that the game starts, plays or puts on the stage.
    Scope m_game;
};

/// The step-by-step drawing lesson, which loads its own clips and puts up the back button itself.
class DrawingLesson {
public:
    virtual ~DrawingLesson() = default;

    /// Opens one of GameShell::LTDContent.
    virtual void init(const std::string& drawing) = 0;
    /// Called once, at any time after init().
    virtual void removeAllStuff() = 0;
};

} // namespace pipkinvale
