#pragma once

#include "shell/ShellCore.h"
#include "shell/content/SongControl.h"
#include "shell/content/Victory.h"
#include "shell/shared/GameRegistry.h"

namespace pipkinvale {

/// One visit to a game, story, song or drawing lesson.
struct Visit {
    ButtonRecord record;
    /// When its clip was asked for, and when it had been set up.
    std::optional<Duration> requestedAt;
    std::optional<Duration> startedAt;
    /// Null until it has started, and for the drawing lesson.
    ClipPtr clip;
};

/// The road from a content button into its content, and the roads back. Each visit ends once.
/// Content that cannot start leads straight back to its category screen.
class ContentFlow {
public:
    struct Handlers {
        /// The content is about to take the stage.
        Action starting;
        /// It is gone. `counts` says whether this way back counts towards the rating popup.
        std::function<void(bool counts)> ended;
    };

    ContentFlow(ShellCore& core, const GameRegistry& games, Handlers handlers);
    ~ContentFlow();

    /// Launches content, through the category's transition, if it has one.
    void StartGameAfterDownload(const ButtonRecord& record);
    /// Drops content that has been launched and has yet to start.
    void cancelLaunch();
    /// What the back key does in content.
    void goBack();

    /// From the launch until the content is gone.
    const std::optional<Visit>& visit() const { return m_visit; }
    /// Whether the child has asked to leave, and the content is still on show.
    bool isLeaving() const { return m_state == State::Leaving; }
    bool isCelebrating() const { return m_victory.isRunning(); }
    SongControl& song() { return m_song; }

private:
    enum class State { Idle, Launching, Running, Leaving };

    /// The transition has covered the screen: asks for the clip, whatever the kind of content.
    void AfterGameStarted();
    /// Starts the content. The drawing lesson has no clip.
    void OnGameSWFLoaded(const ClipPtr& clip);
    bool startGame(const ClipPtr& clip);
    bool startLesson();
    bool startSong(const ClipPtr& clip);

    bool beginLeaving();
    /// The ways out of a game and out of a song. Each plays `click`, unless that is null, on arriving at the category
    /// screen.
    void OnClickGameBackButton(const char* click);
    void gotoMain(const char* click);
    void end(bool counts, const char* click = nullptr);
    void takeDown();

    ShellCore& m_core;
    const GameRegistry& m_games;
    Handlers m_handlers;
    State m_state = State::Idle;
    std::optional<Visit> m_visit;
    /// The running game or story.
    std::unique_ptr<GameModule> m_loaderClass;
    /// The running drawing lesson.
    std::unique_ptr<DrawingLesson> m_xmlload;
    SongControl m_song{m_core.transition};
    Victory m_victory;
    Scope m_scope;
};

} // namespace pipkinvale
