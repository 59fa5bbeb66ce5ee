#pragma once

#include "GamesAS/stories/Story.h"

#include <vector>

namespace pipkinvale::stories {

/// The frames whose rows in the story's own table pass the test, in the order of the story.
inline std::vector<int> framesWhere(const Story& story, const std::function<bool(const StoryFrame&)>& test)
{
    std::vector<int> frames;
    for (const auto& [frame, row] : story.frames)
        if (test(row))
            frames.push_back(frame);
    return frames;
}

/// The frames whose steps are of that class, in the order of the story.
template <class Step>
std::vector<int> framesOf(const Story& story)
{
    return framesWhere(story, [](const StoryFrame& row) { return row.step && dynamic_cast<Step*>(row.step().get()); });
}

} // namespace pipkinvale::stories
