#pragma once

#include "tests/support/Child.h"

#include <map>
#include <vector>

namespace pipkinvale {

using PlayStep = std::function<void(Child& child, const ClipPtr& story)>;

/// How the child finishes each mini-game of a story, by the number of its frame. Each gets the story clip.
using StoryGames = std::map<int, PlayStep>;

/// A mini-game of a story as the child knows it when it comes: by a part of it that shows on the screen.
struct StoryGame {
    /// The name of the part, which shows while the game is on and not on the frame before it.
    std::string shows;
    PlayStep play;
};
/// In the order in which the story comes to them: a game that comes twice is there twice.
using StoryGameList = std::vector<StoryGame>;

/// Watches the scenes, taps the clouds and plays the games, then sees the victory clip and the story end.
void playStory(Child& child, const StoryGames& games);
void playStory(Child& child, const StoryGameList& games);

/// The story's victory clip is playing over a won step.
bool storyHasWon();
/// Waits for the victory clip that follows a won step, and admires it as the game's end.
void watchStepVictory(Child& child, const std::string& game);

/// The frame that the story on the stage stands on, or 0 when there is none.
int storyFrame();
/// Taps Next on every step before that frame. A step that offers no Next is finished as `games` has it.
void skipStoryTo(Child& child, int frame, const StoryGames& games = {});
/// The same, for a step that offers no Next and shows a part of one of `games`.
void skipStoryTo(Child& child, int frame, const StoryGameList& games);

} // namespace pipkinvale
