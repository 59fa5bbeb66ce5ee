#pragma once

#include "tests/support/Child.h"

#include <map>

namespace pipkinvale {

/// How the child finishes each mini-game of a story, by the number of its frame. Each gets the story clip.
using StoryGames = std::map<int, std::function<void(Child& child, const ClipPtr& story)>>;

/// Watches the scenes, taps the clouds and plays the games, then sees the victory clip and the story end.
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
