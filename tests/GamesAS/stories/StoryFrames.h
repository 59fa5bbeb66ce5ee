#pragma once

#include "GamesAS/stories/Story.h"

#include <vector>

namespace pipkinvale::stories {

/// The frames whose steps are of that class, in the order of the story, as the story's own table has them.
template <class Step>
std::vector<int> framesOf(const Story& story)
{
    std::vector<int> frames;
    for (const auto& [frame, row] : story.frames)
        if (row.step && dynamic_cast<Step*>(row.step().get()))
            frames.push_back(frame);
    return frames;
}

} // namespace pipkinvale::stories
