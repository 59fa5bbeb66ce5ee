/*
 * Walks through a story by watching the frame number of its clip. Each step acts on the frame that
 * shows, by watching, tapping a cloud or playing a game from the caller's list, and then waits
 * until storyFrame() reads something else. playStory accepts only steps of exactly one frame and
 * goes on to the victory, while skipStoryTo is content with any change of frame.
 */
#include "tests/players/StoryPlayer.h"

#include <algorithm>

namespace pipkinvale {
namespace {

void waitToLeave(Child& child, int frame)
{
    child.waitFor("the story to leave frame " + std::to_string(frame), [frame] { return storyFrame() != frame; });
}

/// A cloud takes no tap while it puffs up, so the child tries again.
void tapCloud(Child& child, int frame)
{
    const auto hasLeft = [frame] { return storyFrame() != frame; };
    const auto tryTap = [&] {
        if (const ClipPtr cloud = Child::see("Cloud") ? Child::see("Cloud") : Child::see("cloudMc"))
            child.tap(cloud);
        // An unanswered tap is repeated after 300 ms, with the cloud looked up afresh each time.
        return child.waitUpTo(300ms, hasLeft);
    };
    child.waitFor("the cloud of frame " + std::to_string(frame) + " to answer", tryTap);
}

/// A frame with no game on it: a scene that plays by itself, or a cloud that waits for a tap.
void watchOrTapCloud(Child& child, int frame)
{
    // A scene that moves on within two seconds needs no tap. A longer one without nextBtn is left
    // to the caller's waitToLeave.
    if (child.waitUpTo(2s, [frame] { return storyFrame() != frame; }))
        return;
    child.admire("frame" + std::to_string(frame));
    if (Child::see("nextBtn"))
        tapCloud(child, frame);
}

/// The game of the frame that shows, or null.
const StoryGame* gameInSight(const StoryGames& games)
{
    const auto shows =
        std::ranges::find_if(games, [](const StoryGame& game) { return Child::see(game.shows) != nullptr; });
    // The result points into the caller's list, so that list must outlive it unchanged.
    return shows == games.end() ? nullptr : &*shows;
}

} // namespace

void playStory(Child& child, const StoryGames& games)
{
    const ClipPtr story = Child::see("story");
    if (!story)
        throw Stuck("There is no story");
    while (!story->isOnLastFrame()) {
        const int frame = story->currentFrame();
        if (story->frameLabel() != "game")
            watchOrTapCloud(child, frame);
        else if (const StoryGame* game = gameInSight(games))
            game->play(child, story);
        else
            throw Stuck("A game on frame " + std::to_string(frame) + " that the child does not know");
        waitToLeave(child, frame);
        // From frame 3 only frame 4 will do: 5 throws, and so does 0, which means that the story
        // has gone.
        if (storyFrame() != frame + 1)
            throw Stuck("The story did not go on from frame " + std::to_string(frame) + " to the next");
    }
    child.waitFor("the story's victory", [] { return Child::see("storyVictory") != nullptr; });
    child.wait(1400ms);
    child.admire("victory");
    // The loop stopped on the last frame, whose number is the total. The story's removal counts as
    // leaving too, since storyFrame() then gives 0.
    waitToLeave(child, story->totalFrames());
}

bool storyHasWon()
{
    return Child::see("storyVictory") != nullptr;
}

void watchStepVictory(Child& child, const std::string& game)
{
    child.waitFor("the victory of the " + game, storyHasWon, 60s);
    child.wait(800ms);
    child.admire(game + "-done");
}

int storyFrame()
{
    const ClipPtr story = stage().find("story");
    return story ? story->currentFrame() : 0;
}

void skipStoryTo(Child& child, int frame, const StoryGames& games)
{
    // With no story, or one already at or past the target, nothing is done. The frame is read anew
    // each turn, so a step may jump several frames.
    for (int present = storyFrame(); present > 0 && present < frame; present = storyFrame()) {
        if (Child::see("nextBtn"))
            child.tap("nextBtn");
        else if (const StoryGame* game = gameInSight(games))
            game->play(child, Child::see("story"));
        waitToLeave(child, present);
    }
}

} // namespace pipkinvale
