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
        return child.waitUpTo(300ms, hasLeft);
    };
    child.waitFor("the cloud of frame " + std::to_string(frame) + " to answer", tryTap);
}

/// A frame with no game on it: a scene that plays by itself, or a cloud that waits for a tap.
void watchOrTapCloud(Child& child, int frame)
{
    if (child.waitUpTo(2s, [frame] { return storyFrame() != frame; }))
        return;
    child.admire("frame" + std::to_string(frame));
    if (Child::see("nextBtn"))
        tapCloud(child, frame);
}

/// Goes on frame by frame to the end. `playGame` plays the frame's game, if there is one, and says whether it did.
void walkStory(Child& child, const std::function<bool(const ClipPtr& story)>& playGame)
{
    const ClipPtr story = Child::see("story");
    if (!story)
        throw Stuck("There is no story");
    while (!story->isOnLastFrame()) {
        const int frame = story->currentFrame();
        if (!playGame(story))
            watchOrTapCloud(child, frame);
        waitToLeave(child, frame);
        if (storyFrame() != frame + 1)
            throw Stuck("The story did not go on from frame " + std::to_string(frame) + " to the next");
    }
    child.waitFor("the story's victory", [] { return Child::see("storyVictory") != nullptr; });
    child.wait(1400ms);
    child.admire("victory");
    waitToLeave(child, story->totalFrames());
}

const StoryGame* gameInSight(const StoryGameList& games)
{
    const auto shows =
        std::ranges::find_if(games, [](const StoryGame& game) { return Child::see(game.shows) != nullptr; });
    return shows == games.end() ? nullptr : &*shows;
}

} // namespace

void playStory(Child& child, const StoryGames& games)
{
    walkStory(child, [&](const ClipPtr& story) {
        const auto game = games.find(story->currentFrame());
        if (game == games.end())
            return false;
        game->second(child, story);
        return true;
    });
}

void playStory(Child& child, const StoryGameList& games)
{
    auto next = games.begin();
    walkStory(child, [&](const ClipPtr& story) {
        if (next == games.end() || !Child::see(next->shows))
            return false;
        (next++)->play(child, story);
        return true;
    });
    if (next != games.end())
        throw Stuck("The story ended before its game with " + next->shows);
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
    for (int present = storyFrame(); present > 0 && present < frame; present = storyFrame()) {
        if (Child::see("nextBtn"))
            child.tap("nextBtn");
        else if (games.contains(present))
            games.at(present)(child, Child::see("story"));
        waitToLeave(child, present);
    }
}

void skipStoryTo(Child& child, int frame, const StoryGameList& games)
{
    for (int present = storyFrame(); present > 0 && present < frame; present = storyFrame()) {
        if (Child::see("nextBtn"))
            child.tap("nextBtn");
        else if (const StoryGame* game = gameInSight(games))
            game->play(child, Child::see("story"));
        waitToLeave(child, present);
    }
}

} // namespace pipkinvale
