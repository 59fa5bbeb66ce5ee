#pragma once

#include "tests/support/Child.h"

#include <vector>

namespace pipkinvale {

/// How the child finishes a mini-game of a story. It gets the story clip.
using PlayStep = std::function<void(Child& child, const ClipPtr& story)>;

/// A mini-game of a story as the child knows it when it comes: by a part of it that shows on the screen.
struct StoryGame {
    StoryGame(std::string shows, PlayStep play) : shows(std::move(shows)), play(std::move(play)) {}
    /// For a game that the child plays by what shows alone.
    StoryGame(std::string shows, const std::function<void(Child& child)>& play)
        : StoryGame(std::move(shows), [play](Child& child, const ClipPtr&) { play(child); })
    {
    }

    /// The name of the part.
    std::string shows;
    PlayStep play;
};
/// The games of one story. On a frame of the story's games, the first of these whose part shows is played, so a
/// part that several games show goes after the games that show something of their own.
using StoryGames = std::vector<StoryGame>;

/// Watches the scenes, taps the clouds and plays the games on the frames that the story clip labels "game", then
/// sees the victory clip and the story end.
void playStory(Child& child, const StoryGames& games);

/// The story's victory clip is playing over a won step.
bool storyHasWon();
/// Waits for the victory clip that follows a won step, and admires it as the game's end.
void watchStepVictory(Child& child, const std::string& game);

/// The frame that the story on the stage stands on, or 0 when there is none.
int storyFrame();
/// Taps Next on every step before that frame. A step that offers no Next is finished as `games` has it.
void skipStoryTo(Child& child, int frame, const StoryGames& games = {});

} // namespace pipkinvale
