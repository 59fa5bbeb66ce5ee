#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::stories {

inline constexpr const char* cheerSound = "CommonSounds/emotions/Cheerkids1.mp3";
inline constexpr const char* confettiChime = "CommonSounds/Sfx/SfxWindChime1.mp3";
inline constexpr const char* pickUpSound = "CommonSounds/Sfx/Sfx pick.mp3";
inline constexpr const char* wrongDropSound = "CommonSounds/Sfx/Sfx wrong.mp3";

/// The scene on the story clip's present frame: its lowest child.
ClipPtr sceneOf(const Clip& story);
/// Fits the scene to the screen, as a frame's dressing, for a game that lays out strips of its own before a picture
/// that only has to fill the screen.
void fitScene(Scope& frame, const Clip& story);

/// One step of a story: a mini-game or a thought cloud. It works on the art of one frame of the story clip and never
/// moves that clip. Next or Previous may end it at any moment, so it writes each choice as soon as the child makes it.
class StoryMiniGame {
public:
    virtual ~StoryMiniGame() = default;

    /// `wholeStory` owns what outlasts the step.
    void start(Scope& wholeStory, const ClipPtr& story);
    /// May come inside the step's own finish().
    void removeAllStuff() { m_step.close(); }

protected:
    /// Lays out the art that the story clip holds on this frame, and starts play.
    virtual void loadGame(const ClipPtr& story) = 0;

    // A step ends once, in one of these ways.

    /// The story goes on before this returns, so it is the last thing that a handler does.
    void finish();
    /// The story plays its victory clip over the step, and then goes on.
    void finishWithVictory();
    /// Shows the confetti, plays it through with these sounds, and then finishes.
    void finishWithConfetti(const ClipPtr& confetti, const std::vector<std::string>& cues = {confettiChime});

    /// The sound plays to its end, also when the step is over before that.
    void play(const std::string& sound);
    Scope& wholeStory() const { return *m_wholeStory; }
    const ClipPtr& storyClip() const { return m_story; }

    /// For all that ends with the step.
    Scope m_step;

private:
    void report(const char* event);

    Scope* m_wholeStory = nullptr;
    ClipPtr m_story;
    bool m_hasReported = false;
};

/// A step that works on the scene of its frame alone, and starts itself on it: the host hands it nothing else.
class SceneStep : public StoryMiniGame {
protected:
    /// Fits the scene and starts play.
    virtual void setHome(const ClipPtr& scene) = 0;

private:
    void loadGame(const ClipPtr& story) final { setHome(sceneOf(*story)); }
};

} // namespace pipkinvale::stories
